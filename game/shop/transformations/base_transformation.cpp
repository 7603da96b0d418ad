/*
 * Supplies the steps transformations share: finding parts of the customer, moving the bottle to
 * his hand, waiting on tweens and starting the drink particles. The caller runs GetBottle first
 * and Transformate second, since drinking looks for the bottle in the hand. Transformate only
 * forwards to the virtual TransformationLogic, where each potion puts its script. Missing parts
 * are logged and the timing goes on without them.
 */
#include "game/shop/transformations/base_transformation.h"

#include "audio/audio_controller.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "game/shop/buyer_controller.h"
#include "game/shop/transformation_data.h"

namespace game {

namespace {
constexpr const char* kTake = "take";
constexpr float kTakeWait = 0.45f;
constexpr float kTakeRest = 0.5f;
constexpr float kActionWait = 0.4f;
constexpr float kActionRest = 1.0f;
constexpr float kMoveSeconds = 0.2f;
constexpr float kCrossFade = 0.1f;
constexpr float kCrossFadeOffset = 0.075f;
}  // namespace

BaseTransformation::BaseTransformation(engine::Transform* personage, Name potion) : _personage(personage) {
    // Without a customer the animator stays empty, which is why it is tested at each use.
    if (personage) _animator = personage->GetGameObject()->GetComponentInChildren<engine::Animator>(true);
    // A potion without a row is refused by the factory, which logs it; its plain script plays no clip.
    if (TransformationData::HasAnimation(potion))
        Animation = std::string(TransformationData::GetAnimation(potion).Action);
}

// A missing customer and a missing child end alike, in one logged error and null, so callers need
// only test the result.
engine::Transform* BaseTransformation::Part(const std::string& path) const {
    engine::Transform* personage = _personage.Get();
    engine::Transform* part = personage ? personage->Find(path) : nullptr;
    if (!part)
        engine::Debug::LogError(
            "Transformation: " + (personage ? personage->GetGameObject()->Name() : std::string("the customer")) +
            " has no \"" + path + "\"");
    return part;
}

engine::GameObject* BaseTransformation::PersonageObject() const {
    engine::Transform* personage = _personage.Get();
    return personage ? personage->GetGameObject() : nullptr;
}

void BaseTransformation::CrossFadeToAnimation() {
    if (engine::Animator* animator = _animator.Get()) animator->CrossFade(Animation, kCrossFade, 0, kCrossFadeOffset);
}

// Keeps a script's timing whether or not there was anything to animate: an inactive tween is
// replaced by a wait of `seconds`, and `done` is run on either path. Pass the tween's own length
// to make both paths equally long.
engine::Routine BaseTransformation::WaitFor(engine::Tween tween, float seconds, std::function<void()> done) {
    if (tween.IsActive()) {
        if (done) tween.OnComplete(done);
        co_await tween.WaitForCompletion();
    } else {
        co_await engine::Seconds(seconds);
        if (done) done();
    }
}

void BaseTransformation::Play(const std::string& sound) { QLM::AudioController::PlaySound(sound); }

// The bottle and the state name are taken by value because the coroutine needs its own copies
// across the waits. With the values of GetBottle it lasts 0.45 + 0.2 + 0.5 = 1.15 s.
engine::Routine BaseTransformation::TakeBottle(engine::Ref<engine::Transform> bottle, std::string state, float wait,
                                               float rest) {
    engine::Ref<engine::Transform> hand = Part(BuyerController::kHandPath);
    if (!bottle) engine::Debug::LogError("Transformation: no bottle on the counter to take");
    if (engine::Animator* animator = _animator.Get()) animator->Play(state);
    co_await engine::Seconds(wait);
    co_await WaitFor(BuyerController::MoveBottleToHand(bottle.Get(), hand.Get(), kMoveSeconds), kMoveSeconds);
    co_await engine::Seconds(rest);
}

engine::Routine BaseTransformation::GetBottle(engine::Ref<engine::Transform> bottle) {
    co_await TakeBottle(bottle, kTake, kTakeWait, kTakeRest);
}

// Plays the potion's own action clip in place of "take", with other pauses: 0.4 + 0.2 + 1 = 1.6 s.
engine::Routine BaseTransformation::GetBottleStandart(engine::Ref<engine::Transform> bottle) {
    co_await TakeBottle(bottle, Animation, kActionWait, kActionRest);
}

engine::Routine BaseTransformation::Transformate() { co_await TransformationLogic(); }

engine::Sequence BaseTransformation::DrinkParticleAnimation() {
    // The bottle is searched for under the hand, so this finds it only after it has been moved
    // there. Both parts are looked up before the test, so if both are missing both get logged.
    engine::Transform* bottle = Part(std::string(BuyerController::kHandPath) + "/" + kHeldBottle);
    engine::Transform* mouth = Part(kMouthPath);
    if (!bottle || !mouth) return {};
    return BuyerController::DrinkParticle(bottle, mouth);
}

}  // namespace game
