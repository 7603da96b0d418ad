#include "localization/localization_module.h"

#include "framework/scenes/scene_links.h"
#include "localization/localization_manager.h"

namespace QLM {

void RegisterLocalizationModule() {
    SceneLinks::currentLanguage = &LocalizationManager::GetLanguage;
}

}  // namespace QLM
