#include "game/shop/transformations/base_transformation.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/data/data_base.h"
#include "game/shop/buyer_controller.h"
#include "game/shop/transformation_data.h"

namespace game {

namespace {
constexpr const char* kTake = "take";
constexpr float kMoveSeconds = 0.2f;
constexpr const char* kMouthPath = "SkeletonUtility-Root/root/Body/Head/Mouth/Mouth";
constexpr const char* kHeldBottle = "/Potion(Clone)";
}  // namespace

BaseTransformation::BaseTransformation(engine::Transform* personage) : _personage(personage) {
    if (personage) _animator = personage->GetGameObject()->GetComponentInChildren<engine::Animator>(true);
    Animation = std::string(TransformationData::GetAnimation(DataBase::NeedPotion()).Action);
}

engine::Routine BaseTransformation::TakeBottle(engine::Ref<engine::Transform> bottle, std::string state,
                                               float wait, float rest) {
    engine::Transform* hand = _personage ? _personage->Find(BuyerController::kHandPath) : nullptr;
    if (_animator) _animator->Play(state);
    co_await engine::Seconds(wait);
    if (engine::Transform* b = bottle.Get(); b && hand) {
        engine::Ref<engine::Transform> hand_ref = hand;
        engine::Tween move = engine::Tweens::Move(b, hand->Position(), kMoveSeconds)
                                 .SetLink(b->GetGameObject())
                                 .OnComplete([bottle, hand_ref] {
                                     if (!bottle || !hand_ref) return;
                                     bottle->SetParent(hand_ref.Get());
                                     bottle->SetLocalPosition(engine::Vector3::Zero);
                                 });
        co_await move.WaitForCompletion();
    }
    co_await engine::Seconds(rest);
}

engine::Routine BaseTransformation::GetBottle(engine::Ref<engine::Transform> bottle) {
    co_await TakeBottle(bottle, kTake, 0.45f, 0.5f);
}

engine::Routine BaseTransformation::GetBottleStandart(engine::Ref<engine::Transform> bottle) {
    co_await TakeBottle(bottle, Animation, 0.4f, 1.0f);
}

engine::Routine BaseTransformation::Transformate() { co_await TransformationLogic(); }

engine::Sequence BaseTransformation::DrinkParticleAnimation() {
    engine::Transform* personage = _personage.Get();
    if (!personage) return {};
    return BuyerController::DrinkParticle(personage->Find(std::string(BuyerController::kHandPath) + kHeldBottle),
                                          personage->Find(kMouthPath));
}

}  // namespace game
