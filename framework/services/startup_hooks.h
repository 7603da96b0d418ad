#pragma once
// The start-up hooks of every module, run once per launch in two phases: before the start scene
// loads and after it has loaded. Within a phase they run by ascending order number, then in the
// order they were added, so the order never depends on how modules happen to be registered. Each
// hook first passes the start-up gate (AwakeStatic) and runs in its own guard.
#include <functional>
#include <string>

#include "engine/core/loop.h"

namespace QLM {

// The order numbers of the known hooks, in one place.
namespace StartupOrder {
// After the start scene has loaded.
inline constexpr int SceneLoaderBase = 100;       // the first scene switch
inline constexpr int PauseManager = 200;          // its application-pause subscription
inline constexpr int CheckVersionModule = 300;    // the store version check
inline constexpr int TweenSetup = 400;            // the tweening library's defaults and pause wiring
inline constexpr int InitLocalization = 500;      // localization
inline constexpr int AdsManager = 600;            // the ads manager
inline constexpr int AnalyticsSdkLog = 700;       // the analytics SDK sink
inline constexpr int SmallBannerLifecycle = 800;  // the small-banner lifecycle
// Before the start scene loads.
inline constexpr int AnalyticsEngineLog = 100;    // the engine-analytics sink
}  // namespace StartupOrder

class StartupHooks {
public:
    // `name` is the hook's own name ("SceneLoaderBase.StaticAwake"); it is handed to the gate.
    static void Add(engine::LoadPhase phase, int order, const std::string& name, std::function<void()> hook);
    // Runs the phase's hooks; the frame loop's start-up calls it (RegisterFrameworkModule).
    static void Run(engine::LoadPhase phase);
    // Takes out every hook of that name (a test's own hooks, after the test).
    static void Remove(const std::string& name);
};

}  // namespace QLM
