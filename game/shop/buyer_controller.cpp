/*
 * Drives one buyer's scene object: the walk in, taking and drinking the potion, and the walk out.
 * The constructor looks up the object's parts and the animation set, and the walks then read their
 * states from that set. Tween callbacks hold copies of what they use and not the controller, so
 * they do not depend on its lifetime. Without a scene object the methods mostly fall through to
 * empty results, and Export condenses the buyer into a record of personage, clip and skin.
 */
#include "game/shop/buyer_controller.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "audio/audio_controller_base.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "game/data/data_base.h"
#include "game/shop/transformations/transformation_manager.h"

namespace game {

namespace {
constexpr float kDrinkSeconds = 0.35f;
constexpr float kTakeWait = 0.45f;
constexpr float kTakeMove = 0.2f;
constexpr float kTakeRest = 0.5f;
constexpr float kDestroyAfterExit = 1.0f;
constexpr const char* kDrinkSound = "piet";
constexpr const char* kTakeSound = "take";

// Enter and Exit call this when the walk tween starts and StopSteps when it completes.
void PlaySteps() { QLM::AudioController::PlaySound(BuyerController::kStepSound, QLM::StreamGroup::FX, 1, true); }
void StopSteps() { QLM::AudioControllerBase::StopSound(BuyerController::kStepSound); }
void Play(const engine::Ref<engine::Animator>& animator, const std::string& state) {
    if (engine::Animator* a = animator.Get()) a->Play(state);
}
}  // namespace

bool BuyerController::IsNoExitPotion(Name potion) {
    return std::find(_noExitPotion.begin(), _noExitPotion.end(), potion) != _noExitPotion.end();
}

BuyerController::BuyerController(game::Personage personage, engine::GameObject* object)
    : Personage(personage), object_(object) {
    if (object) {
        _transform = object->GetTransform();
        _animator = object->GetComponentInChildren<engine::Animator>(true);
        _skeletonAnimator = object->GetComponentInChildren<engine::SkeletonAnimation>(true);
    }
    // Read once for this buyer. If the needed potion changes later, these animations stay, whereas
    // Exit asks DataBase again.
    _animations = TransformationData::GetAnimation(DataBase::NeedPotion());
}

// An empty _skin means none has been set or looked up yet. The skeleton's initial skin is then
// fetched and remembered; without a skeleton the result stays empty.
std::string BuyerController::Skin() {
    if (_skin.empty())
        if (engine::SkeletonAnimation* skeleton = _skeletonAnimator.Get()) _skin = skeleton->InitialSkinName();
    return _skin;
}

void BuyerController::SetSkin(const std::string& skin) {
    if (engine::SkeletonAnimation* skeleton = _skeletonAnimator.Get())
        if (engine::Skeleton* s = skeleton->GetSkeleton()) {
            s->SetSkin(skin);
            // Changing the skin alone can leave attachments of the previous one in the slots, so
            // they are reset to the setup pose.
            s->SetSlotsToSetupPose();
        }
    // Remembered even without a skeleton, so Skin and Export still report the requested name.
    _skin = skin;
}

engine::Tween BuyerController::Enter() {
    engine::Transform* t = _transform.Get();
    if (!t) return {};
    // Placed at once and not in OnStart, so the buyer is already at the entrance before the tween
    // begins.
    t->SetPosition(StartPosition);
    const std::string enter(_animations.Enter);
    const std::string idle(_animations.Idle);
    engine::Ref<engine::Animator> animator = _animator;
    return engine::Tweens::Move(t, EndPosition, TimeEnter)
        .SetEase(engine::Ease::Linear)
        .SetLink(t->GetGameObject())
        .OnStart([animator, enter] {
            Play(animator, enter);
            PlaySteps();
        })
        .OnComplete([animator, idle] {
            Play(animator, idle);
            StopSteps();
        });
}

std::optional<engine::Yield> BuyerController::Exit() {
    // An empty result tells the caller that there is nothing to wait for. For these potions the
    // buyer neither walks nor is destroyed here.
    if (IsNoExitPotion(DataBase::NeedPotion())) return std::nullopt;
    engine::Transform* t = _transform.Get();
    if (!t) return std::nullopt;
    // The way out leads back to StartPosition, so the buyer turns half round first: a y angle of 0
    // becomes 180.
    t->SetLocalEulerAngles(t->LocalEulerAngles() + engine::Vector3(0, 180, 0));
    const std::string exit(_animations.Exit);
    engine::Ref<engine::GameObject> object = object_;
    engine::Ref<engine::Animator> animator = _animator;
    engine::Tween walk = engine::Tweens::Move(t, StartPosition, TimeExit)
                             .SetEase(engine::Ease::Linear)
                             .SetLink(t->GetGameObject())
                             .OnStart([animator, exit] {
                                 Play(animator, exit);
                                 PlaySteps();
                             })
                             .OnComplete([object] {
                                 // The wait returned below ends with the walk, while the object
                                 // lives on for one more second.
                                 engine::Object::Destroy(object.Get(), kDestroyAfterExit);
                                 StopSteps();
                             });
    return walk.WaitForCompletion();
}

std::unique_ptr<BaseTransformation> BuyerController::Transformation() {
    return TransformationManager::Transformation(_transform.Get());
}

void BuyerController::PlayAnimation(const std::string& name) { Play(_animator, name); }

ShopSceneController::SaveEnvironment BuyerController::Export() {
    ShopSceneController::SaveEnvironment record;
    record.Personage = Personage;
    if (engine::Animator* animator = _animator.Get()) {
        // Just the first clip on layer 0 is recorded; with none playing, the animation name keeps
        // its default.
        const std::vector<engine::AnimatorClipInfo> clips = animator->GetCurrentAnimatorClipInfo(0);
        if (!clips.empty() && clips.front().clip) record.Animation = clips.front().clip->Name();
    }
    record.Skin = Skin();
    return record;
}

engine::Transform* BuyerController::GetHeadTransform() const {
    engine::Transform* t = _transform.Get();
    return t ? t->Find(kHeadPath) : nullptr;
}

// The bottle is held as a reference across the first wait and resolved only after it; if it is
// null by then, no move starts. The 0.2 s move runs inside the 0.5 s rest, so the bottle is in the
// hand for about 0.3 s before the routine ends, 0.95 s after it began.
engine::Routine BuyerController::GetBottleAndDrink(engine::Ref<engine::Transform> bottle) {
    QLM::AudioController::PlaySound(kTakeSound);
    co_await engine::Seconds(kTakeWait);
    MoveBottleToHand(bottle.Get(), _transform ? _transform->Find(kHandPath) : nullptr, kTakeMove);
    co_await engine::Seconds(kTakeRest);
}

engine::Tween BuyerController::MoveBottleToHand(engine::Transform* bottle, engine::Transform* hand, float seconds) {
    if (!bottle || !hand) return {};
    engine::Ref<engine::Transform> b = bottle;
    engine::Ref<engine::Transform> h = hand;
    // The tween aims at where the hand is now, but the hand may move meanwhile. Parenting the
    // bottle on completion and zeroing its local position closes the gap.
    return engine::Tweens::Move(bottle, hand->Position(), seconds).SetLink(bottle->GetGameObject()).OnComplete([b, h] {
        if (!b || !h) return;
        b->SetParent(h.Get());
        b->SetLocalPosition(engine::Vector3::Zero);
    });
}

engine::Sequence BuyerController::DrinkParticle(engine::Transform* bottle, engine::Transform* endPoint) {
    // Child 0 is hidden and child 1 is the particle, so a bottle with fewer than two children
    // gives an empty sequence.
    if (!bottle || !endPoint || bottle->ChildCount() < 2) return {};
    bottle->GetChild(0)->GetGameObject()->SetActive(false);
    engine::Transform* particle = bottle->GetChild(1);
    // Taken off the bottle, which shrinks to zero below and would shrink the particle with it.
    particle->SetParent(nullptr);
    if (auto* system = particle->GetGameObject()->GetComponent<engine::ParticleSystem>()) system->Play(true);
    // Keeping the world placement lets the particle start where it is and glide to the end point
    // as its local position goes to zero.
    particle->SetParent(endPoint, true);
    engine::Sequence drink = engine::Tweens::NewSequence();
    // Flight and shrinking share the same 0.35 s, and the drinking sound comes at their end.
    drink.Append(engine::Tweens::LocalMove(particle, engine::Vector3::Zero, kDrinkSeconds))
        .Join(engine::Tweens::Scale(bottle, engine::Vector3::Zero, kDrinkSeconds))
        .InsertCallback(kDrinkSeconds, [] { QLM::AudioController::PlaySound(kDrinkSound); })
        .SetLink(bottle->GetGameObject());
    return drink;
}

}  // namespace game
