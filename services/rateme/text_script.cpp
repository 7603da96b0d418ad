/*
 * Looks up the Text component once in Awake and refills it on each enabling; without one, nothing
 * is written.
 */
#include "services/rateme/text_script.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "services/rateme/rate_me_module.h"

namespace RateMePlugin {

void TextScript::Awake() { rateMeText = GetComponent<engine::Text>(); }

void TextScript::OnEnable() {
    if (engine::Text* text = rateMeText.Get()) text->SetText(RateMeModule::GetLocalisedText());
}

}  // namespace RateMePlugin
