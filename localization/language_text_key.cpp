/*
 * Keeps a UI text in step with the text table, using a key and a fallback. Enabling fills it at
 * once and then subscribes, so changes missed while disabled are caught up.
 */
#include "localization/language_text_key.h"

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/ui/text.h"
#include "localization/localization_manager.h"

namespace QLM {

void LanguageTextKey::Reflect(engine::FieldVisitor& f) {
    f("text_key", text_key);
    f("defaultValue", defaultValue);
}

void LanguageTextKey::OnEnable() {
    Refresh(Language::None);
    LocalizationManager::AddTextListener(engine::Action<Language>(this, &LanguageTextKey::Refresh));
}

void LanguageTextKey::OnDisable() {
    LocalizationManager::RemoveTextListener(engine::Action<Language>(this, &LanguageTextKey::Refresh));
}

void LanguageTextKey::Refresh(Language /*any_lang*/) {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    // Must run before SetText, while the text still holds its authored content. Once filled,
    // defaultValue is not taken again, so a translation does not become the fallback.
    if (defaultValue.empty()) defaultValue = text->GetText();
    text->SetText(LocalizationManager::GetString(text_key, defaultValue));
}

}  // namespace QLM
