/*
 * Shows the table's text for a key taken from an enum member's name. It fills the text when
 * enabled and again at each notification until disabled.
 */
#include "localization/language_text.h"

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/ui/text.h"
#include "localization/localization_manager.h"

namespace QLM {

void LanguageText::Reflect(engine::FieldVisitor& f) { f("alias", alias); }

void LanguageText::OnEnable() {
    Refresh(Language::None);
    LocalizationManager::AddTextListener(engine::Action<Language>(this, &LanguageText::Refresh));
}

void LanguageText::OnDisable() {
    LocalizationManager::RemoveTextListener(engine::Action<Language>(this, &LanguageText::Refresh));
}

// The argument is ignored, since the manager looks the key up itself; that is why OnEnable can
// pass None.
void LanguageText::Refresh(Language /*any_lang*/) {
    if (auto* text = GetComponent<engine::Text>())
        text->SetText(LocalizationManager::GetString(engine::EnumName(alias)));
}

}  // namespace QLM
