/*
 * Connects the framework to the engine: component types go into the type registry, start-up work
 * goes into StartupHooks, and the loop is given callbacks that run those hooks and drain the
 * next-frame queue. Registering and resetting are independent, since the reset clears service
 * state but does not touch the registered flag, the types or the loop's hooks. A process can
 * therefore reset many times and still be registered once.
 */
#include "framework/framework_module.h"

#include "engine/core/loop.h"
#include "engine/core/type_registry.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_links.h"
#include "framework/scenes/scene_loader.h"
#include "framework/scenes/scenes_module.h"
#include "framework/services/application_event_agent.h"
#include "framework/services/const_settings.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/key_listener.h"
#include "framework/services/linker.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/obsoleted_object_component.h"
#include "framework/services/ordered_scene_object.h"
#include "framework/services/ordered_views_manager.h"
#include "framework/services/pause_manager.h"
#include "framework/services/service_fade.h"
#include "framework/services/startup_hooks.h"
#include "framework/services/tween_setup.h"
#include "framework/settings/framework_config.h"
#include "framework/settings/qlm_settings.h"
#include "framework/store/application_info.h"
#include "framework/store/check_version_module.h"
#include "framework/store/external_links_manager.h"
#include "framework/store/store_module.h"
#include "framework/store/wait_allow_internet.h"
#include "framework/ui/canvas_blocker.h"
#include "framework/ui/framework_ui.h"
#include "framework/ui/orientation_monitor.h"

namespace QLM {

// The flag is set before any work starts, so a call made from inside the registration returns at
// once too.
void RegisterFrameworkModule() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    engine::TypeRegistry::Register<ApplicationEventAgent>("ApplicationEventAgent");
    engine::TypeRegistry::Register<CoroutineHandler>("CoroutineHandler");
    // The registry key is a plain string with a dot for the nesting; it does not follow a rename
    // of the class.
    engine::TypeRegistry::Register<CoroutineHandler::ForThisScene>("CoroutineHandler.ForThisScene");
    engine::TypeRegistry::Register<OrderedSceneObject>("OrderedSceneObject");
    engine::TypeRegistry::Register<KeyListener>("KeyListener");
    engine::TypeRegistry::Register<ObsoletedObjectComponent>("ObsoletedObjectComponent");
    RegisterFrameworkUi();
    Linker::RegisterLinkers();
    RegisterScenesModule();
    RegisterStoreModule();

    // Only listed here; it runs when the AfterSceneLoad callback below calls StartupHooks::Run for
    // that phase.
    StartupHooks::Add(engine::LoadPhase::AfterSceneLoad, StartupOrder::PauseManager, "PauseManager.StaticAwake",
                      &PauseManager::StaticAwake);
    StartupHooks::Add(engine::LoadPhase::AfterSceneLoad, StartupOrder::TweenSetup, "TweenSetup.InitDefault",
                      &TweenSetup::InitDefault);

    // The next-frame queue drains every frame, paused or not, from the first frame on.
    engine::Loop::AddHook(engine::FrameStep::QueuedCalls, "QLM.NextFrameCall", [] { NextFrameCall::Drain(); });

    // Each load phase gets its own callback. StartupHooks is asked when the phase arrives, not
    // now, so hooks added between this call and the phase can still take part.
    engine::Loop::AddRunAtLoad(engine::LoadPhase::BeforeSceneLoad, "QLM.StartupHooks",
                               [] { StartupHooks::Run(engine::LoadPhase::BeforeSceneLoad); });
    engine::Loop::AddRunAtLoad(engine::LoadPhase::AfterSceneLoad, "QLM.StartupHooks",
                               [] { StartupHooks::Run(engine::LoadPhase::AfterSceneLoad); });
}

void ResetFrameworkModule() {
    SceneLoader::Reset();
    QLMSettings::Reset();
    ServiceFade::ResetStatics();
    OrderedViewsManager::Reset();
    NextFrameCall::Reset();
    ApplicationEventAgent::ResetStatics();
    // A handler left subscribed could be called in the next test with objects that are already
    // gone.
    CanvasBlocker::OnCanvasLocked().Clear();
    CanvasBlocker::OnClick().Clear();
    BufferManager::Reset();
    ConstSettings::SetTrackIdSource(nullptr);
    // An unset link is a legal state: GoToSceneButton, for one, tests resetGameMode before calling
    // it.
    SceneLinks::Reset();
    // The pause and the tweens held for it are dropped together, so no tweens stay recorded for a
    // pause that has ended.
    PauseManager::Reset();
    TweenSetup::paused_tweens.reset();
    KeyListener::Reset();
    OrientationMonitor::Reset();
    ExternalLinksManager::Reset();
    FrameworkConfig::Reset();
    ApplicationInfo::ResetCurrent();
    CheckVersionModule::OnVersionChecked().Clear();
    // A plain static, so its starting value is written back directly.
    WaitAllowInternet::isUseWiFiOnly = false;
}

}  // namespace QLM
