/*
 * Guards the Android plug-in with one shared state. The preference is read on first use and
 * SetEnabled changes the state afterwards; CallNative goes through only at state 1 on Android. An
 * exception there moves the state to kUnavailable, which SetEnabled leaves in place, so later
 * calls stop at the first check until Reset.
 */
#include "audio/vibration.h"

#include <optional>

#include "engine/data/prefs.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/utils.h"

namespace QLM {

namespace {

struct State {
    std::optional<int> valid_state;  // read from the store on first use
    // Made by the first native call and reused by later ones.
    std::unique_ptr<engine::AndroidJavaClass> native_android_class;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void Vibration::EnsureState() {
    if (!S().valid_state) S().valid_state = engine::Prefs::GetInt(kEnabledPref, 1);
}

int Vibration::valid_state() {
    EnsureState();
    return *S().valid_state;
}

GroupEvent<bool>& Vibration::OnVibroEnabled() {
    static GroupEvent<bool> event;
    return event;
}

void Vibration::Reset() {
    // An empty valid_state makes the next use read the preference again.
    S() = {};
    OnVibroEnabled().Clear();
}

void Vibration::SetEnabled(bool enabled, bool save_settings) {
    // Fills the optional before it is dereferenced below.
    EnsureState();
    if (save_settings) {
        engine::Prefs::SetInt(kEnabledPref, enabled ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    // After a plug-in failure the choice is still stored on request and reported to subscribers,
    // but IsEnabled() stays false.
    if (*S().valid_state != kUnavailable) S().valid_state = enabled ? 1 : 0;
    OnVibroEnabled().Raise("Vibration", enabled);
}

bool Vibration::IsEnabled() { return valid_state() == 1; }

void Vibration::Vibrate(std::int64_t milliseconds) { CallNative("Vibrate", {milliseconds}); }

void Vibration::CallNative(const std::string& method, const engine::AndroidArgs& args) {
    if (valid_state() != 1 || !IsAllowPlatform(engine::Application::Platform())) return;
    State& s = S();
    try {
        // Making the handle throws when the platform has no such class.
        if (!s.native_android_class)
            s.native_android_class = std::make_unique<engine::AndroidJavaClass>(native_class_path);
        s.native_android_class->CallStatic(method, args);
    } catch (const std::exception& e) {
        Utils::LogException(e, std::string("Vibration: ") + native_class_path + " class not found!\n");
        s.valid_state = kUnavailable;
    }
}

bool Vibration::IsAllowPlatform(engine::RuntimePlatform platform) {
    return platform == engine::RuntimePlatform::Android;
}

}  // namespace QLM
