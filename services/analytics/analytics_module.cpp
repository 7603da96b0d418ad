/*
 * Hooks the two analytics sinks into start-up, the engine's before the first scene loads and the
 * SDK's after it, and lets the scene buttons reset the hub's game mode.
 */
#include "services/analytics/analytics_module.h"

#include "framework/scenes/scene_links.h"
#include "framework/services/startup_hooks.h"
#include "services/analytics/analytics_engine_log.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_sdk_log.h"

namespace QLM {

void RegisterAnalyticsModule() {
    // Linked on every call: the framework's reset empties the links.
    SceneLinks::resetGameMode = [] { AnalyticsManager::game_mode = 0; };

    // The hub does not filter duplicates, so a sink subscribed twice would receive each event
    // twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    StartupHooks::Add(engine::LoadPhase::BeforeSceneLoad, StartupOrder::AnalyticsEngineLog, "AnalyticsEngineLog.Subscrbe",
                      &AnalyticsEngineLog::Subscrbe);
    StartupHooks::Add(engine::LoadPhase::AfterSceneLoad, StartupOrder::AnalyticsSdkLog, "AnalyticsSdkLog.Subscribe",
                      &AnalyticsSdkLog::Subscribe);
}

void ResetAnalyticsModule() { AnalyticsManager::Reset(); }

}  // namespace QLM
