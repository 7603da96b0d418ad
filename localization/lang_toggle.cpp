/*
 * Ties a toggle to one language and switches the game to it when turned on. Awake runs the base
 * set-up only for an offered language and otherwise deactivates the object; Start marks the
 * current language.
 */
#include "localization/lang_toggle.h"

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "localization/languages.h"
#include "localization/localization_manager.h"

namespace QLM {

void LangToggle::Reflect(engine::FieldVisitor& f) {
    ToggleButton::Reflect(f);
    f("lang", lang);
}

void LangToggle::Awake() {
    if (Languages::IsAvailable(lang))
        ToggleButton::Awake();
    else
        GetGameObject()->SetActive(false);
}

void LangToggle::Start() {
    if (lang == LocalizationManager::GetLanguage()) SetToggle(true);
}

void LangToggle::OnValueChanged(bool param) {
    // Turning a toggle off does nothing here; the one being turned on makes the switch.
    if (initialized && param) Languages::SetLanguage(lang);
}

}  // namespace QLM
