#pragma once
// The sink that forwards analytics events to the engine's analytics service (engine/platform's
// simulator), which takes texts, 32-bit integers and 32-bit floats; other values go as their text.
#include <string>

#include "services/analytics/analytics_manager.h"

namespace QLM {

class AnalyticsEngineLog {
public:
    static constexpr const char* kLogPrefix = "AnalyticsEngineLog ►";

    // The start-up hook before the first scene loads: user tracking limited, device statistics off,
    // then Log subscribed to the hub (the hub's first use, so "StartApplication" goes out on the
    // first frame).
    static void Subscrbe();
    static void Log(const std::string& event, const OptionalFields& fields);
};

}  // namespace QLM
