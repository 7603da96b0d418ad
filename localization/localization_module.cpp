/*
 * Connects localization to the framework by setting two function links, then registers the scene
 * components under the names by which scenes refer to them.
 */
#include "localization/localization_module.h"

#include "engine/core/type_registry.h"
#include "framework/scenes/scene_links.h"
#include "localization/lang_button.h"
#include "localization/lang_toggle.h"
#include "localization/language_text.h"
#include "localization/localization_linker.h"
#include "localization/localization_manager.h"

namespace QLM {

void RegisterLocalizationModule() {
    SceneLinks::currentLanguage = &LocalizationManager::GetLanguage;
    SceneLinks::getString = [](const std::string& key, const std::string& def) {
        return LocalizationManager::GetString(key, def);
    };
    // The flag guards only the type registrations; the links above are assigned again on each
    // call.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<LangButton>("LangButton");
    engine::TypeRegistry::Register<LangToggle>("LangToggle");
    engine::TypeRegistry::Register<SlidingPanel>("SlidingPanel");
    engine::TypeRegistry::Register<LanguageTextKey>("LanguageTextKey");
    engine::TypeRegistry::Register<LanguageText>("LanguageText");
    // The Linker classes are distinct types derived from the plain components, so they need
    // registrations of their own.
    engine::TypeRegistry::Register<Linker::LanguageTextKey>("Linker.LanguageTextKey");
    engine::TypeRegistry::Register<Linker::SlidingPanel>("Linker.SlidingPanel");
}

}  // namespace QLM
