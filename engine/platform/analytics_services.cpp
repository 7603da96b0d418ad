/*
 * Turns each analytics call into one JSON object and appends it to a log in the player data
 * folder. A public method starts the object with Line, adds its own keys, runs named values
 * through Object where it has them, and ends in Append. Two switches live in process-wide state:
 * their setters store the value and also log the change, the getters read it back, and neither
 * switch holds back logging.
 */
#include "engine/platform/analytics_services.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/debug.h"
#include "engine/platform/application.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

struct EngineSwitches {
    bool limit_user_tracking = false;
    bool device_stats = true;
};

EngineSwitches& Switches() {
    static EngineSwitches switches;
    return switches;
}

// The file is opened anew for each line and the folder asked for again, so a changed data folder
// takes effect with the next event. The reported flag lasts for the process: after one warning,
// later failures stay silent even if writing worked in between, and Reset does not clear it.
void Append(Json line) {
    static bool reported = false;
    std::filesystem::path path = std::filesystem::path(Application::PersistentDataPath()) / kAnalyticsLogFile;
    std::ofstream out(path, std::ios::app);
    // Indent -1 keeps the object on one line. The replace handler writes U+FFFD for invalid UTF-8,
    // where the default handler would throw into the caller.
    out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out && !reported) {
        reported = true;
        Debug::LogWarning("Analytics simulator: cannot write " + path.string());
    }
}

Json Line(const char* service, const char* call) { return Json{{"service", service}, {"call", call}}; }

// Named values of variants as one object, in their order.
template <class Pairs>
Json Object(const Pairs& pairs) {
    // Starting from an object makes an empty list print as {} and not as null.
    Json out = Json::object();
    // A repeated name keeps its first position but takes the last value.
    for (const auto& [key, value] : pairs) std::visit([&](const auto& v) { out[key] = v; }, value);
    return out;
}

constexpr const char* kSdk = "analytics-sdk";
constexpr const char* kEngine = "engine-analytics";

}  // namespace

void AnalyticsSdk::LogEvent(const std::string& name) {
    Json line = Line(kSdk, "LogEvent");
    line["event"] = name;
    Append(std::move(line));
}

void AnalyticsSdk::LogEvent(const std::string& name, const Parameters& parameters) {
    Json line = Line(kSdk, "LogEvent");
    line["event"] = name;
    line["parameters"] = Object(parameters);
    Append(std::move(line));
}

void AnalyticsSdk::SetCurrentScreen(const std::string& screen_name, const std::string& screen_class) {
    Json line = Line(kSdk, "SetCurrentScreen");
    line["screen"] = screen_name;
    line["class"] = screen_class;
    Append(std::move(line));
}

void EngineAnalytics::CustomEvent(const std::string& name) {
    Json line = Line(kEngine, "CustomEvent");
    line["event"] = name;
    Append(std::move(line));
}

void EngineAnalytics::CustomEvent(const std::string& name, const Fields& fields) {
    Json line = Line(kEngine, "CustomEvent");
    line["event"] = name;
    line["fields"] = Object(fields);
    Append(std::move(line));
}

void EngineAnalytics::SetLimitUserTracking(bool limit) {
    Switches().limit_user_tracking = limit;
    Json line = Line(kEngine, "SetLimitUserTracking");
    line["value"] = limit;
    Append(std::move(line));
}

void EngineAnalytics::SetDeviceStatsEnabled(bool enabled) {
    Switches().device_stats = enabled;
    Json line = Line(kEngine, "SetDeviceStatsEnabled");
    line["value"] = enabled;
    Append(std::move(line));
}

bool EngineAnalytics::LimitUserTracking() { return Switches().limit_user_tracking; }
bool EngineAnalytics::DeviceStatsEnabled() { return Switches().device_stats; }
void EngineAnalytics::Reset() { Switches() = {}; }

}  // namespace engine
