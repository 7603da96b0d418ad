#include "localization/localization_manager.h"

#include "engine/platform/application.h"

namespace QLM {

Language LocalizationManager::GetLanguage() {
    // Both lists share their numbering; None shares its number with a language the game lacks.
    auto language = static_cast<Language>(static_cast<int>(engine::Application::SystemLanguage()));
    for (const auto& entry : engine::EnumInfo<Language>::entries)
        if (entry.value == language && language != Language::None) return language;
    return Language::English;
}

}  // namespace QLM
