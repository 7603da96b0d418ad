/*
 * Holds the rate button back until a star event arrives and passes an accepted click on through a
 * static event. With `ignoreStars` the star event plays no part and the click itself supplies the
 * verdict.
 */
#include "services/rateme/rate_button_script.h"

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "services/rateme/rate_me_module.h"
#include "services/rateme/star_script.h"

namespace RateMePlugin {

QLM::SafeEvent<>& RateButtonScript::OnRateClicked() {
    static QLM::SafeEvent<> event;
    return event;
}

void RateButtonScript::Reflect(engine::FieldVisitor& f) {
    ButtonClickHandler::Reflect(f);
    f("ignoreStars", ignoreStars);
    f("animator", animator);
}

void RateButtonScript::OnEnable() {
    if (ignoreStars) return;
    // Done on every enable, so a panel shown again needs a new star.
    if (engine::Button* btn = button.Get()) btn->SetInteractable(false);
    StarScript::OnStarClicked() += engine::Action<bool, float>(this, &RateButtonScript::OnStarClicked);
    if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
}

void RateButtonScript::OnDisable() {
    // Must agree with the test in OnEnable; setting the flag while enabled would leave the handler
    // subscribed.
    if (!ignoreStars) StarScript::OnStarClicked() -= engine::Action<bool, float>(this, &RateButtonScript::OnStarClicked);
}

void RateButtonScript::OnStarClicked(bool /*positive*/, float /*x*/) {
    if (engine::Button* btn = button.Get()) btn->SetInteractable(true);
    if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
}

void RateButtonScript::OnButtonClick() {
    // Set before the event is raised, because the module's handler reads the verdict during the
    // call.
    if (ignoreStars) RateMeModule::set_positive(true);
    engine::Button* btn = button.Get();
    if (btn && btn->IsInteractable()) OnRateClicked().Invoke();
}

}  // namespace RateMePlugin
