/*
 * Combines the scene's notification settings with one localized text and passes the result to the
 * plug-in. Awake only arms a delayed call by name; Build checks the stored mark, picks the text,
 * works out the time and submits a copy. The mark comes last because it depends on the plug-in's
 * answer.
 */
#include "services/notifications/notification_builder.h"

#include <ctime>

#include "engine/core/debug.h"
#include "engine/data/prefs.h"
#include "engine/platform/wall_clock.h"
#include "framework/services/next_frame_call.h"

namespace QLM {

void NotificationBuilder::Awake() {
    if (awakeBuild && engine::Application::Platform() == engine::RuntimePlatform::Android) Invoke("Build", kBuildDelay);
}

const NotificationBuilder::LocalizedNotify* NotificationBuilder::SelectText(engine::SystemLanguage language) const {
    for (const LocalizedNotify& text : localizedText)
        if (text.lang == language) return &text;
    for (const LocalizedNotify& text : localizedText)
        if (text.lang == engine::SystemLanguage::English) return &text;
    return localizedText.empty() ? nullptr : &localizedText.front();
}

void NotificationBuilder::Build() {
    // Stays empty for a one-off notification, which is therefore neither looked up nor marked.
    std::string built_key;
    if (info.repeatRate != 0) {
        // The drawn id is kept in `info`, so a second Build of this component looks for the same
        // mark.
        if (info.id == -1) info.id = NativeNotifications::RandomId();
        built_key = kBuiltKeyPrefix + std::to_string(info.id);
        if (engine::Prefs::HasKey(built_key)) return;
    }
    const LocalizedNotify* text = SelectText(engine::Application::SystemLanguage());
    if (!text) {
        engine::Debug::LogError("NotificationBuilder: localized text for not found.");
        return;
    }
    // Tomorrow at 00:00 local time plus the minutes; the zone resolves a daylight-saving change.
    std::time_t now = static_cast<std::time_t>(engine::WallClock::NowUtcMs() / 1000);
    std::tm target{};
    localtime_r(&now, &target);
    target.tm_mday += 1;
    target.tm_hour = 0;
    // May exceed 59: a targetTime of 1110 means hour 0 plus 1110 minutes, that is 18:30.
    target.tm_min = static_cast<int>(info.targetTime);
    target.tm_sec = 0;

    // A copy: the scene's minutes stay as they are.
    NativeNotifications::Builder record = info;
    record.TargetTime(target);
    record.title = text->title;
    record.message = text->message;
    if (record.Build() && !built_key.empty()) {
        engine::Prefs::SetString(built_key, "1");
        NextFrameCall::SavePrefs();
    }
}

}  // namespace QLM
