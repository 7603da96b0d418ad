/*
 * Makes the store components known to the type registry by name and queues the version check to
 * begin after a scene has loaded.
 */
#include "framework/store/store_module.h"

#include "engine/core/type_registry.h"
#include "framework/services/startup_hooks.h"
#include "framework/store/check_version_module.h"
#include "framework/store/external_link_component.h"
#include "framework/store/no_internet_plug.h"
#include "framework/store/open_url.h"
#include "framework/store/update_app_button.h"

namespace QLM {

void RegisterStoreModule() {
    // The flag lasts for the whole process and is set before the registrations, so a repeated call
    // adds no second hook or type entry.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<UpdateAppButton>("UpdateAppButton");
    engine::TypeRegistry::Register<NoInternetPlug>("NoInternetPlug");
    engine::TypeRegistry::Register<ExternalLinkComponent>("ExternalLinkComponent");
    engine::TypeRegistry::Register<OpenURL>("OpenURL");
    StartupHooks::Add(engine::LoadPhase::AfterSceneLoad, StartupOrder::CheckVersionModule,
                      "CheckVersionModule.StaticAwake", &CheckVersionModule::StaticAwake);
}

}  // namespace QLM
