#pragma once
// The analytics hub: code raises named events with fields; the hub checks the name and, on Android
// and iOS only, hands the event to its sinks. By itself it sends "StartApplication" once per run
// (on the frame after its first use) and "LogScreen" on every change of the active scene. Main
// thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/action.h"

namespace engine {
class Scene;
}

namespace QLM {

// A field's value: none, or one of these types.
using AnalyticsValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;
// Fields in the order they were given.
using AnalyticsFields = std::vector<std::pair<std::string, AnalyticsValue>>;
using OptionalFields = std::optional<AnalyticsFields>;

// The value as text: numbers in decimal, "True"/"False", nothing for none.
std::string AnalyticsValueText(const AnalyticsValue& value);

class AnalyticsManager {
public:
    using EventHandler = engine::Action<const std::string&, const OptionalFields&>;
    // May rename the screen (the message) before "LogScreen" goes out.
    using ScreenViewHandler = std::function<void(std::string& message, engine::Scene* scene)>;

    static constexpr const char* log_tag = "Analytics ► ";
    static constexpr size_t kNameLimit = 40;

    // Appended to screen names while positive; the scene buttons reset it.
    static inline int game_mode = 0;
    static inline ScreenViewHandler OnScreenViewLog;

    // A name of 1 to 40 characters, else an error and nothing is sent.
    static void Log(const std::string& event_name, const OptionalFields& fields = std::nullopt);
    static void LogStartApplication();
    static void OnActiveSceneChanged(engine::Scene* current, engine::Scene* next);

    // The sinks' subscription: a plain multicast event, called in the order of subscription.
    struct LogEvent {
        const LogEvent& operator+=(const EventHandler& handler) const;
        const LogEvent& operator-=(const EventHandler& handler) const;
    };
    static constexpr LogEvent OnLogEvent{};

    // False, with an error, for a blank, ':' or '.' in the name.
    static bool validateParam(const std::string& param);
    // "key:value" pairs joined by ";", empty for none.
    static std::string ConvertFieldsToString(const OptionalFields& fields);

    // The hub's start: watches the active scene and queues "StartApplication". Any use of the hub
    // makes it; calling it again changes nothing.
    static void EnsureInit();
    // Forgets the sinks and the start (tests).
    static void Reset();
};

}  // namespace QLM
