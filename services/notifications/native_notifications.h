#pragma once
// Reminder notifications through the notification plug-in, an Android class reached by static calls
// through the engine's Android bridge (engine/platform simulates it). A notification is a record of
// 12 fields sent as JSON; obsolete notifications are cancelled once per installation. The first
// failure of a call (the class not found, or a call that throws) is logged and stops every later
// call for the run. Main thread only; the calls are synchronous.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "engine/data/reflect.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"

namespace QLM {

class NativeNotifications {
public:
    static constexpr const char* kClassPath = "com.potionshop.plugins.NativeNotifications";
    static constexpr const char* kObsoleteKey = "ObsoleteNotifications";
    static constexpr int kFirstRandomId = 50;
    static constexpr int kLastRandomId = 1499;

    // The notification record; its JSON keys come in this order.
    struct Builder {
        // The defaults; the id is drawn when it is built.
        Builder() = default;
        // The defaults with a drawn id, the title and the message.
        Builder(std::string title, std::string message);

        void Reflect(engine::FieldVisitor& f);

        // targetTime = now (UTC) + the delay.
        Builder& DelayMillis(std::int64_t delay);
        Builder& DelaySeconds(std::int64_t delay) { return DelayMillis(delay * 1000); }
        // targetTime = the local date and time (normalised, daylight saving as the zone says) in UTC.
        Builder& TargetTime(const std::tm& local);
        // Schedules it: true when the plug-in took it. The first build of an installation cancels
        // the obsolete notifications first, even when the build then fails.
        bool Build();
        std::string ToJson() const;

        std::int32_t id = -1;
        std::string title;
        std::string message;
        std::int64_t targetTime = 0;  // UTC milliseconds; 0 = unset
        std::int64_t repeatRate = 0;  // milliseconds; 0 = once
        std::string intentInfo;
        std::int32_t sound = 1;
        std::int32_t visibleIcon = 1;
        std::string url;
        std::string backgroundName = "qlm_style_1";
        std::string smallIconName = "ic_notify_small_gamepad";
        std::string styleName = "qlm_notification_default";
    };

    // A call without a result; false when it was not made or failed.
    static bool CallNative(const std::string& nameMethod, const engine::AndroidArgs& args);
    // A call with a text result; none when it was not made or failed. Off Android it also stops
    // later calls.
    static std::optional<std::string> CallNativeText(const std::string& nameMethod, const engine::AndroidArgs& args);
    // The player's current activity; empty when it cannot be had (the call that takes it then fails).
    static engine::AndroidValue GetActivity();
    static std::optional<std::string> GetAllNotifications();
    static void CancelObsoleteNotifications();
    static int RandomId();

    static bool valid_class();
    // Lets the plug-in be called again (tests).
    static void Reset();
};

}  // namespace QLM
