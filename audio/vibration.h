#pragma once
// The device's vibrator, through the vibration plug-in (an Android class reached over the engine's
// Android bridge), and the player's switch for it, kept in the preference key "vibroEnabled"
// (int, default 1; on only at 1). Off Android nothing is ever called. A missing plug-in or any
// plug-in error is logged once and switches vibration off for the rest of the run.
#include <cstdint>
#include <memory>
#include <string>

#include "audio/group_event.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"

namespace QLM {

class Vibration {
public:
    static constexpr const char* native_class_path = "com.potionshop.plugins.Vibrator";
    static constexpr const char* kEnabledPref = "vibroEnabled";
    // `valid_state` once the plug-in failed.
    static constexpr int kUnavailable = -5;

    // With saving the switch is stored (saved on the next frame). Unless the plug-in failed, the
    // run's state follows; then every OnVibroEnabled subscriber hears the new value.
    static void SetEnabled(bool enabled, bool save_settings = false);
    static bool IsEnabled();
    static void Vibrate(std::int64_t milliseconds);
    static void CallNative(const std::string& method, const engine::AndroidArgs& args);
    static bool IsAllowPlatform(engine::RuntimePlatform platform);
    // Subscribers that throw are logged with "Vibration" and the others still hear it.
    static GroupEvent<bool>& OnVibroEnabled();

    // 1 on, 0 off, kUnavailable; the stored switch until the first change.
    static int valid_state();
    // The switch unread, the plug-in unreached and no subscriber (between tests).
    static void Reset();

private:
    static void EnsureState();
};

}  // namespace QLM
