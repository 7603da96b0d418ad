/*
 * Builds an elemental figure and its burst while both are hidden, then shows, moves and removes
 * them on request. The script calls ShowParticle, ShowPersonage, Exit and Destroy in that order;
 * each asks for its object again and does nothing when it is gone.
 */
#include "game/shop/transformations/elemental_personage_controller.h"

#include "engine/core/transform.h"
#include "engine/data/instantiate.h"
#include "engine/tween/tweens.h"
#include "game/shop/buyer_controller.h"
#include "game/shop/transformations/elemental_personage_loader.h"

namespace game {

namespace {
constexpr engine::Vector3 kParticlePosition{-2, 0, 0};
constexpr const char* kWalk = "walk";
}  // namespace

ElementalPersonageController::ElementalPersonageController(engine::GameObject* pref) {
    if (pref) {
        _gameObject = engine::Instantiate(pref);
        _gameObject->SetActive(false);
    }
    if (engine::GameObject* particle = ElementalPersonageLoader::GetTransformationParticle()) {
        _particle = engine::Instantiate(particle);
        _particle->GetTransform()->SetPosition(kParticlePosition);
        _particle->SetActive(false);
    }
    // Reading the Ref back covers the null template as well: the animator then stays unset and the
    // later calls skip the figure.
    if (engine::GameObject* figure = _gameObject.Get()) {
        _animator = figure->GetComponentInChildren<engine::Animator>(true);
        figure->GetTransform()->SetPosition(BuyerController::EndPosition);
    }
}

void ElementalPersonageController::ShowParticle() {
    if (engine::GameObject* particle = _particle.Get()) particle->SetActive(true);
}

void ElementalPersonageController::ShowPersonage() {
    if (engine::GameObject* figure = _gameObject.Get()) figure->SetActive(true);
}

engine::Tween ElementalPersonageController::Exit() {
    engine::GameObject* figure = _gameObject.Get();
    // WaitFor answers an empty tween by sleeping the walk's length.
    if (!figure) return {};
    if (engine::Animator* animator = _animator.Get()) animator->Play(kWalk);
    engine::Transform* t = figure->GetTransform();
    // The half turn is added to the current angles: a figure at 30 degrees about y ends at 210.
    t->SetEulerAngles(t->EulerAngles() + engine::Vector3(0, 180, 0));
    return engine::Tweens::Move(t, BuyerController::StartPosition, kExitSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(figure);
}

void ElementalPersonageController::Destroy() {
    if (engine::GameObject* figure = _gameObject.Get()) engine::Object::Destroy(figure, kDestroyDelay);
}

}  // namespace game
