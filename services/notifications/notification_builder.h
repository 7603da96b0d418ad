#pragma once
// A scene component that, 3 s after it is created (scaled time, on Android), schedules one
// notification for tomorrow at a time of day, with the text in the system language. A repeating
// notification is scheduled once per id and installation: the mark "BuildNotify_<id>" is written
// once the plug-in took it, so a failed attempt is tried again on a later run.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/platform/application.h"
#include "services/notifications/native_notifications.h"

namespace QLM {

class NotificationBuilder : public engine::Behaviour {
public:
    static constexpr const char* kBuiltKeyPrefix = "BuildNotify_";
    static constexpr float kBuildDelay = 3;

    struct LocalizedNotify {
        engine::SystemLanguage lang = engine::SystemLanguage::English;
        std::string title;
        std::string message;
        void Reflect(engine::FieldVisitor& f) {
            f("lang", lang);
            f("title", title);
            f("message", message);
        }
    };

    void Reflect(engine::FieldVisitor& f) override {
        f("awakeBuild", awakeBuild);
        f("info", info);
        f("localizedText", localizedText);
        f.Method("Build", &NotificationBuilder::Build);
    }
    void Awake() override;
    void Build();
    // The entry of the language, else the English one, else the first; null without entries.
    const LocalizedNotify* SelectText(engine::SystemLanguage language) const;

    bool awakeBuild = true;
    // Its targetTime holds the time of day in minutes after midnight.
    NativeNotifications::Builder info;
    std::vector<LocalizedNotify> localizedText;
};

}  // namespace QLM
