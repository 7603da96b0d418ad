#pragma once
// The sink that forwards analytics events to the analytics SDK (engine/platform's simulator).
// Names are cut to 40 characters, text values trimmed and cut to 100; integers go out as 64-bit
// parameters, so no value is narrowed.
#include <string>

#include "services/analytics/analytics_manager.h"

namespace QLM {

class AnalyticsSdkLog {
public:
    static constexpr size_t event_param_name_limit = 40;
    static constexpr size_t param_value_length_limit = 100;
    static constexpr const char* kLogPrefix = "AnalyticsSdkLog ►";
    static constexpr const char* kScreenClass = "game.scene";

    // The start-up hook after the first scene loaded: subscribes Log to the hub.
    static void Subscribe();
    static void Log(const std::string& event, const OptionalFields& fields);
};

}  // namespace QLM
