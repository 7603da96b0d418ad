/*
 * Lights a row of stars through one static event that all instances share: a press sends a
 * position, and each enabled star compares its own with it.
 */
#include "services/rateme/star_script.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace RateMePlugin {

QLM::SafeEvent<bool, float>& StarScript::OnStarClicked() {
    static QLM::SafeEvent<bool, float> event;
    return event;
}

void StarScript::Awake() { starImage = GetComponent<engine::Image>(); }

void StarScript::OnEnable() {
    SetActive(false);
    OnStarClicked() += engine::Action<bool, float>(this, &StarScript::CheckIfActive);
}

void StarScript::OnDisable() { OnStarClicked() -= engine::Action<bool, float>(this, &StarScript::CheckIfActive); }

void StarScript::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    OnStarClicked().Invoke(positive, GetTransform()->Position().x);
}

// The pressed star sends its own x, so the comparison includes it. With stars at 1, 2 and 3,
// pressing 2 lights the first two.
void StarScript::CheckIfActive(bool /*positive*/, float x) { SetActive(GetTransform()->Position().x <= x); }

void StarScript::SetActive(bool active) {
    engine::Image* image = starImage.Get();
    if (!image) return;
    engine::Color color = image->GetColor();
    color.a = active ? 1.0f : kDimAlpha;
    image->SetColor(color);
}

}  // namespace RateMePlugin
