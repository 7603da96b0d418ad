#pragma once
// The two analytics services the game reports to, simulated on the machine: an analytics SDK and
// the engine's own analytics service. Every call that reaches either is one JSON line, tagged by
// its service, appended to "analytics.jsonl" in the player data folder and flushed at once:
//
//   {"service":"analytics-sdk","call":"SetCurrentScreen","screen":"NewShop","class":"game.scene"}
//   {"service":"engine-analytics","call":"CustomEvent","event":"LogScreen","fields":{"screen":"NewShop"}}
//
// A file that cannot be written is reported once; the game goes on.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

constexpr const char* kAnalyticsLogFile = "analytics.jsonl";

class AnalyticsSdk {
public:
    using Parameter = std::variant<std::int64_t, double, std::string>;
    using Parameters = std::vector<std::pair<std::string, Parameter>>;

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const Parameters& parameters);
    static void SetCurrentScreen(const std::string& screen_name, const std::string& screen_class);
};

class EngineAnalytics {
public:
    using Value = std::variant<std::string, std::int32_t, float>;
    using Fields = std::vector<std::pair<std::string, Value>>;

    static void CustomEvent(const std::string& name);
    static void CustomEvent(const std::string& name, const Fields& fields);
    static void SetLimitUserTracking(bool limit);
    static void SetDeviceStatsEnabled(bool enabled);
    static bool LimitUserTracking();
    static bool DeviceStatsEnabled();
    // Back to the defaults: tracking not limited, device statistics on (tests).
    static void Reset();
};

}  // namespace engine
