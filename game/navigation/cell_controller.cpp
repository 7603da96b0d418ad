/*
 * Wires up one stall cell from the order of its children, shows its picture and price, and turns a
 * tap into a purchase through the stall's controller. Start resolves the parts first, because its
 * later steps and Click read the references filled there; a part that is missing is logged and the
 * steps that need it are skipped. The pulse check is put off by kCheckDelay, as it reads flags
 * that the stall sets in its own Start. A successful Buy leads to a hop, the stall's coin burst
 * and the end of the pulse, a refused one to a shake and a red flash.
 */
#include "game/navigation/cell_controller.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/data/data_base.h"
#include "game/data/extensions.h"
#include "game/navigation/lepricon_controller.h"

namespace game {

using engine::Tweens;

namespace {

constexpr float kCoinDrop = 0.5f;
constexpr float kHop = 0.5f;
constexpr float kHopSeconds = 0.5f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kPulseSeconds = 2;
constexpr float kPulseFactor = 0.3f;

// Gives null, after logging, both for an index past the last child and for a child without a T, so
// the result has to be checked before use.
template <class T>
engine::Ref<T> Part(engine::Transform* cell, int index, const char* what) {
    T* part = index < cell->ChildCount() ? cell->GetChild(index)->GetComponent<T>() : nullptr;
    if (!part)
        engine::Debug::LogError("CellController: \"" + cell->GetGameObject()->Name() + "\" has no " + what +
                                " as child " + std::to_string(index));
    return part;
}

}  // namespace

bool CellController::FindParts() {
    engine::Transform* t = GetTransform();
    priceText = Part<engine::Text>(t, 0, "price text");
    image = Part<engine::Image>(t, 1, "ingredient image");
    coin = Part<engine::Image>(t, 2, "coin image");
    amounText = Part<engine::Text>(t, 3, "stock text");
    btn = Part<engine::Button>(t, 4, "button");
    return priceText && image && coin && amounText && btn;
}

void CellController::Start() {
    mainController = engine::GameObject::FindObjectOfType<LepriconController>();
    if (!mainController) engine::Debug::LogError("CellController: no stall in the scene");
    FindParts();
    if (engine::Image* c = coin.Get()) {
        if (LepriconController* stall = mainController.Get()) c->SetSprite(stall->coinImage.Get());
        engine::Transform* ct = c->GetTransform();
        ct->SetPosition(ct->Position() - engine::Vector3(0, kCoinDrop, 0));
    }
    if (engine::Text* amount = amounText.Get()) amount->SetEnabled(false);
    sprite = DataBase::GetInstance()->GetSpriteByEnum(nameIngridient);
    if (!sprite) engine::Debug::LogError("CellController: no picture for " + engine::EnumName(nameIngridient));
    if (engine::Image* picture = image.Get()) {
        picture->SetSprite(sprite.Get());
        picture->GetTransform()->SetLocalScale({0.5f, 0.5f, 0});
    }
    if (engine::Text* text = priceText.Get()) text->SetText(std::to_string(price));
    if (engine::Button* b = btn.Get()) b->onClick.AddListener({this, &CellController::Click});
    // A second after the stall has set its flags.
    Invoke("CheckNeedIngridient", kCheckDelay);
}

void CellController::CheckNeedIngridient() {
    LepriconController* stall = mainController.Get();
    if (!stall || !stall->IsNeedIngridient || stall->NeedIndgridient != nameIngridient) return;
    _animation = Extensions::Extensions::PlayScaleAnimation(btn.Get(), kPulseSeconds, kPulseFactor);
}

void CellController::Click() {
    engine::Button* button = btn.Get();
    LepriconController* stall = mainController.Get();
    if (!button || !stall) return;
    // The lock of 1 s matches the hop (0.5 s up, 0.5 s down) and the refusal's shake and flash, so
    // the next tap finds the picture at rest.
    button->SetInteractable(false);
    engine::Ref<engine::Button> handle(button);
    Tweens::DelayedCall(kTapLockSeconds, [handle] {
        if (engine::Button* b = handle.Get()) b->SetInteractable(true);
    }).SetLink(this);

    engine::Image* picture = image.Get();
    if (stall->Buy(nameIngridient, price)) {
        if (picture) {
            engine::Transform* t = picture->GetTransform();
            // Read before the hop starts, so that the second tween returns to the same height:
            // from 2 up to 2.5 and back to 2.
            const float y = t->Position().y;
            Tweens::NewSequence()
                .Append(Tweens::MoveY(t, y + kHop, kHopSeconds))
                .Append(Tweens::MoveY(t, y, kHopSeconds))
                .SetLink(this);
        }
        stall->ItemClick(this);
        if (_animation.IsActive()) _animation.Kill(false);
        return;
    }
    if (!picture) return;
    Tweens::ShakePosition(picture->GetTransform(), 1, 10, 10, 90, false).SetLink(this);
    Tweens::Color(picture, engine::Color(1, 0, 0, 1), kFlashSeconds).SetLink(this);
    // Delayed by the length of the red tween, so the two follow each other: red is reached at 0.5
    // s and white again at 1 s.
    Tweens::Color(picture, engine::Color::White, kFlashSeconds).SetDelay(kFlashSeconds).SetLink(this);
}

}  // namespace game
