/*
 * Turns a notification record into JSON and passes it, with the current activity, to static
 * methods of an Android class. Build checks the record, fills in a missing id and sends it through
 * CallNative; queries that return text go through CallNativeText. Both run inside Guarded, which
 * looks up the class, catches exceptions and lowers a shared flag that blocks further calls. Reset
 * raises that flag again.
 */
#include "services/notifications/native_notifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/data/prefs.h"
#include "engine/platform/android_player.h"
#include "engine/platform/wall_clock.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/utils.h"

namespace QLM {

namespace {

constexpr const char* kTag = "NativeNotifications: ";
// Shared by all records and calls. It starts true, so the class is first looked for when a call is
// made.
bool g_valid_class = true;

bool OnAndroid() { return engine::Application::Platform() == engine::RuntimePlatform::Android; }

// Makes the call; any failure is logged and ends the plug-in's use for the run.
template <class Call>
bool Guarded(const std::string& nameMethod, size_t arg_count, Call call) {
    std::optional<engine::AndroidJavaClass> plugin;
    try {
        plugin.emplace(NativeNotifications::kClassPath);
    } catch (const std::exception&) {
        engine::Debug::LogError(std::string(kTag) + NativeNotifications::kClassPath + " class not found");
        g_valid_class = false;
        return false;
    }
    // A second try block, so the log tells a missing class from a method that threw.
    try {
        call(*plugin);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(kTag) + "Exeption in method " + nameMethod + " with " + std::to_string(arg_count) +
                                " args\n");
        engine::Debug::LogException(e);
        g_valid_class = false;
        return false;
    }
}

}  // namespace

// ---- the record ----

NativeNotifications::Builder::Builder(std::string title_, std::string message_)
    : id(RandomId()), title(std::move(title_)), message(std::move(message_)) {}

// The strings are the JSON keys the plug-in receives, so renaming a member is harmless but
// changing a string alters the message sent.
void NativeNotifications::Builder::Reflect(engine::FieldVisitor& f) {
    f("id", id);
    f("title", title);
    f("message", message);
    f("targetTime", targetTime);
    f("repeatRate", repeatRate);
    f("intentInfo", intentInfo);
    f("sound", sound);
    f("visibleIcon", visibleIcon);
    f("url", url);
    f("backgroundName", backgroundName);
    f("smallIconName", smallIconName);
    f("styleName", styleName);
}

std::string NativeNotifications::Builder::ToJson() const {
    engine::Json out = engine::Json::object();
    engine::FieldVisitor f(engine::FieldVisitor::Mode::Save, &out, nullptr);
    // Reflect takes the fields by non-const reference, so the cast is needed here; Save mode
    // copies them out into the JSON object.
    const_cast<Builder*>(this)->Reflect(f);
    // Compact output with non-ASCII text kept as UTF-8. Invalid bytes become the replacement
    // character, where the default handler would throw.
    return out.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

NativeNotifications::Builder& NativeNotifications::Builder::DelayMillis(std::int64_t delay) {
    // Counted from this call, not from Build: a delay of 60000 set 5 seconds before building
    // leaves 55 seconds.
    targetTime = delay + engine::WallClock::NowUtcMs();
    return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::TargetTime(const std::tm& local) {
    // mktime rewrites its argument when it normalises, turning 32 January into 1 February, so it
    // works on a copy.
    std::tm copy = local;
    copy.tm_isdst = -1;  // the zone decides
    targetTime = static_cast<std::int64_t>(std::mktime(&copy)) * 1000;
    return *this;
}

bool NativeNotifications::Builder::Build() {
    // The mark is stored before the cancel call, so later builds skip this step whatever the call
    // returned.
    if (engine::Prefs::GetInt(kObsoleteKey, 0) != 1) {
        engine::Prefs::SetInt(kObsoleteKey, 1);
        NextFrameCall::SavePrefs();
        CancelObsoleteNotifications();
    }
    if (targetTime == 0) {
        engine::Debug::LogError(std::string(kTag) + "Unable to build a notification without target time.");
        return false;
    }
    // A drawn id stays in the record, so building the same record again sends the same id.
    if (id == -1) id = RandomId();
    // The arguments are evaluated before CallNative checks the flag and the platform, so the
    // activity is asked for even when no call follows.
    bool built = CallNative("initNotification", {GetActivity(), ToJson()});
    if (engine::Application::IsDevelopmentBuild())
        engine::Debug::Log("Build NativeNotification: Id: " + std::to_string(id) + title + " | " + message +
                           "\nTarget: " + std::to_string(targetTime) + " Repeat: " + std::to_string(repeatRate) +
                           "\nStyle: " + styleName + " bg: " + backgroundName + "\nSmall Icon: " + smallIconName +
                           "\nIcon: " + std::to_string(visibleIcon) + " Target URL: " + url);
    return built;
}

// ---- the calls ----

bool NativeNotifications::CallNative(const std::string& nameMethod, const engine::AndroidArgs& args) {
    if (!g_valid_class || !OnAndroid()) return false;
    return Guarded(nameMethod, args.size(), [&](const engine::AndroidJavaClass& plugin) { plugin.CallStatic(nameMethod, args); });
}

std::optional<std::string> NativeNotifications::CallNativeText(const std::string& nameMethod, const engine::AndroidArgs& args) {
    // The platform is tested first because this path lowers the flag; CallNative off Android
    // returns false and leaves it as it was.
    if (!OnAndroid()) {
        g_valid_class = false;
        return std::nullopt;
    }
    if (!g_valid_class) return std::nullopt;
    std::string result;
    bool called = Guarded(nameMethod, args.size(), [&](const engine::AndroidJavaClass& plugin) {
        result = plugin.CallStatic<std::string>(nameMethod, args);
    });
    // An empty text from a successful call is still a result, distinct from none.
    return called ? std::optional<std::string>(result) : std::nullopt;
}

engine::AndroidValue NativeNotifications::GetActivity() {
    try {
        return engine::AndroidJavaClass(engine::AndroidPlayer::kClassPath).CallStatic(engine::AndroidPlayer::kCurrentActivity);
    } catch (const std::exception& e) {
        // Only logged: the flag stays up here, and the caller receives an empty value.
        Utils::LogException(e, std::string(kTag) + "GetActivity");
        return {};
    }
}

std::optional<std::string> NativeNotifications::GetAllNotifications() {
    return CallNativeText("getAllSavedNotificationsString", {GetActivity()});
}

void NativeNotifications::CancelObsoleteNotifications() { CallNative("cancelObsoleteNotifications", {GetActivity()}); }

// The upper bound is exclusive, hence the + 1: ids run from 50 to 1499, clear of the -1 that marks
// an undrawn one.
int NativeNotifications::RandomId() { return engine::Random::Range(kFirstRandomId, kLastRandomId + 1); }

bool NativeNotifications::valid_class() { return g_valid_class; }

void NativeNotifications::Reset() { g_valid_class = true; }

}  // namespace QLM
