/*
 * Ties the rate-me classes to the names by which the engine and the scene switcher look them up,
 * once per process.
 */
#include "services/rateme/rate_me_plugin_module.h"

#include "engine/core/type_registry.h"
#include "framework/scenes/scene_loader_base.h"
#include "services/rateme/close_button.h"
#include "services/rateme/custom_rate_me_controller.h"
#include "services/rateme/panel_script.h"
#include "services/rateme/rate_button_script.h"
#include "services/rateme/rate_me_offer.h"
#include "services/rateme/star_script.h"
#include "services/rateme/text_script.h"

namespace RateMePlugin {

void RegisterRateMeModule() {
    static bool registered = false;
    if (registered) return;
    // The flag is set before the work, so even a call made during the registrations returns at
    // once.
    registered = true;
    QLM::InitializeSceneOfferAttribute::Mark<RateMeOffer>(RateMeOffer::kQualifiedName);
    // Scene files name a component's type by this string, so renaming a class must leave its
    // string alone, or scenes using it no longer match.
    engine::TypeRegistry::Register<PanelScript>("PanelScript");
    engine::TypeRegistry::Register<StarScript>("StarScript");
    engine::TypeRegistry::Register<RateButtonScript>("RateButtonScript");
    engine::TypeRegistry::Register<CloseButton>("CloseButton");
    engine::TypeRegistry::Register<TextScript>("TextScript");
    engine::TypeRegistry::Register<CustomRateMeController>("CustomRateMeController");
}

}  // namespace RateMePlugin
