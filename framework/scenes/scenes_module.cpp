/*
 * Connects the scene code to the engine at start: it registers the component types under their
 * names, marks the sleepless offer class and adds the hook that runs SceneLoaderBase::StaticAwake
 * after a scene load. Marking is separate from creating: the offer itself is built when the offers
 * list is first needed.
 */
#include "framework/scenes/scenes_module.h"

#include "engine/core/type_registry.h"
#include "framework/scenes/go_to_scene_button.h"
#include "framework/scenes/loading_indicator.h"
#include "framework/scenes/loading_percent.h"
#include "framework/scenes/loading_progress_rect.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/sleepless_scene_offer.h"
#include "framework/scenes/switch_back_to_scene.h"
#include "framework/services/service_fade.h"
#include "framework/services/startup_hooks.h"

namespace QLM {

void RegisterScenesModule() {
    static bool registered = false;
    if (registered) return;
    // Set before the registrations, so a call made from within one of them returns at once instead
    // of registering everything twice.
    registered = true;

    engine::TypeRegistry::Register<ServiceFade>("ServiceFade");
    engine::TypeRegistry::Register<GoToSceneButton>("GoToSceneButton");
    engine::TypeRegistry::Register<SwitchBackToScene>("SwitchBackToScene");
    engine::TypeRegistry::Register<LoadingIndicator>("LoadingIndicator");
    engine::TypeRegistry::Register<LoadingPercent>("LoadingPercent");
    engine::TypeRegistry::Register<LoadingProgressRect>("LoadingProgressRect");

    InitializeSceneOfferAttribute::Mark<SleeplessSceneOffer>();

    StartupHooks::Add(engine::LoadPhase::AfterSceneLoad, StartupOrder::SceneLoaderBase, "SceneLoaderBase.StaticAwake",
                      &SceneLoaderBase::StaticAwake);
}

}  // namespace QLM
