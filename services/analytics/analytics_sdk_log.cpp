/*
 * Translates the hub's events into analytics SDK calls. Log sends the start and close events bare,
 * turns a screen event into the SDK's current screen, and sends the others with parameters that
 * ToParameter chooses by each value's type.
 */
#include "services/analytics/analytics_sdk_log.h"

#include "engine/platform/analytics_services.h"
#include "framework/services/utils.h"
#include "services/analytics/analytics_events.h"

namespace QLM {

namespace {

// Strips blanks at both ends and keeps inner ones: in " a b " the first kept index is 1 and the
// last 3, so 3 characters remain. Text of blanks alone becomes empty.
std::string Trimmed(const std::string& text) {
    constexpr const char* kBlank = " \t\r\n\v\f";
    size_t a = text.find_first_not_of(kBlank);
    if (a == std::string::npos) return {};
    return text.substr(a, text.find_last_not_of(kBlank) - a + 1);
}

// Integers of either width go out as 64-bit parameters, so no value is narrowed.
struct ToParameter {
    using Parameter = engine::AnalyticsSdk::Parameter;
    // A field without a value goes out as 0 here, whereas the engine sink drops the event.
    Parameter operator()(std::monostate) const { return std::int64_t{0}; }
    Parameter operator()(std::int32_t v) const { return std::int64_t{v}; }
    Parameter operator()(std::int64_t v) const { return v; }
    Parameter operator()(float v) const { return double{v}; }
    Parameter operator()(double v) const { return v; }
    // Takes booleans and texts, so true leaves as "True". Trimming comes before the cut, so
    // leading blanks do not use up the limit.
    template <class T>
    Parameter operator()(const T& other) const {
        return Utils::CutCodePoints(Trimmed(AnalyticsValueText(other)), AnalyticsSdkLog::param_value_length_limit);
    }
};

}  // namespace

void AnalyticsSdkLog::Subscribe() { AnalyticsManager::OnLogEvent += AnalyticsManager::EventHandler(&AnalyticsSdkLog::Log); }

void AnalyticsSdkLog::Log(const std::string& event_name, const OptionalFields& fields) {
    Utils::TryCall(kLogPrefix, [&] {
        // The hub already refuses longer names; the cut matters to direct callers of Log.
        const std::string event = Utils::CutCodePoints(event_name, event_param_name_limit);
        if (event == engine::EnumName(AnalyticsEvents::CloseApplication) ||
            event == engine::EnumName(AnalyticsEvents::StartApplication)) {
            engine::AnalyticsSdk::LogEvent(event);
            return;
        }
        if (event == engine::EnumName(AnalyticsEvents::LogScreen)) {
            std::string screen;
            if (fields)
                for (const auto& [key, value] : *fields)
                    if (key == "message") screen = AnalyticsValueText(value);
            // Runs even without fields or a "message", and then sets an empty screen name.
            engine::AnalyticsSdk::SetCurrentScreen(screen, kScreenClass);
            return;
        }
        if (!fields || fields->empty()) {
            engine::AnalyticsSdk::LogEvent(event);
            return;
        }
        engine::AnalyticsSdk::Parameters parameters;
        // Keys pass unchanged; only the event name and text values are cut.
        for (const auto& [key, value] : *fields) parameters.emplace_back(key, std::visit(ToParameter{}, value));
        engine::AnalyticsSdk::LogEvent(event, parameters);
    });
}

}  // namespace QLM
