/*
 * Forwards the hub's events to the engine's analytics service. Subscrbe sets the tracking switches
 * before it adds Log as a sink, so they are in place before this sink's first event. Log then
 * sends an event bare, with a single "screen" field, or with all its fields converted by ValueOf.
 */
#include "services/analytics/analytics_engine_log.h"

#include "engine/core/exception.h"
#include "engine/platform/analytics_services.h"
#include "framework/services/utils.h"
#include "services/analytics/analytics_events.h"

namespace QLM {

namespace {

// Keeps the type of texts, 32-bit integers and floats; a 64-bit 5000000000 leaves as the text
// "5000000000" and true as "True". A field without a value throws.
engine::EngineAnalytics::Value ValueOf(const std::string& key, const AnalyticsValue& value) {
    if (std::holds_alternative<std::monostate>(value))
        throw engine::Exception("the field \"" + key + "\" has no value");
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* i = std::get_if<std::int32_t>(&value)) return *i;
    if (auto* f = std::get_if<float>(&value)) return *f;
    return AnalyticsValueText(value);
}

}  // namespace

void AnalyticsEngineLog::Subscrbe() {
    engine::EngineAnalytics::SetLimitUserTracking(true);
    engine::EngineAnalytics::SetDeviceStatsEnabled(false);
    AnalyticsManager::OnLogEvent += AnalyticsManager::EventHandler(&AnalyticsEngineLog::Log);
}

void AnalyticsEngineLog::Log(const std::string& event, const OptionalFields& fields) {
    Utils::TryCall(kLogPrefix, [&] {
        if (event == engine::EnumName(AnalyticsEvents::CloseApplication) ||
            event == engine::EnumName(AnalyticsEvents::StartApplication)) {
            engine::EngineAnalytics::CustomEvent(event);
            return;
        }
        if (event == engine::EnumName(AnalyticsEvents::LogScreen)) {
            // Without fields nothing is sent, but fields lacking "message" still send an empty
            // screen; of several messages the last wins.
            if (!fields || fields->empty()) return;
            engine::EngineAnalytics::Value screen = std::string();
            for (const auto& [key, value] : *fields)
                if (key == "message") screen = ValueOf(key, value);
            engine::EngineAnalytics::CustomEvent(event, {{"screen", screen}});
            return;
        }
        if (!fields || fields->empty()) {
            engine::EngineAnalytics::CustomEvent(event);
            return;
        }
        engine::EngineAnalytics::Fields out;
        // All fields are converted before the send, so one that throws drops the whole event and
        // not just itself.
        for (const auto& [key, value] : *fields) out.emplace_back(key, ValueOf(key, value));
        engine::EngineAnalytics::CustomEvent(event, out);
    });
}

}  // namespace QLM
