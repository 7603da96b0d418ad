/*
 * Times what happens to a customer who keeps his own figure after drinking. Each script starts the
 * liquid, sleeps through fixed or clip-based waits and, between them, plays its sounds and asks
 * the seller for one reaction. The plainest three hand their numbers to one shared step, and three
 * others hang an effect on the customer. Scene objects are asked for again after a wait, since one
 * may have gone meanwhile; its step is then left out and the waits stay as they are.
 */
#include "game/shop/transformations/direct_transformations.h"

#include "audio/audio_controller.h"
#include "audio/audio_controller_base.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/data/instantiate.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "framework/services/utils.h"
#include "game/data/data_base.h"
#include "game/shop/buyer_controller.h"
#include "game/shop/transformation_data.h"

namespace game {

namespace {

constexpr const char* kBreath = "dragon_breath";
constexpr const char* kGlowSound = "show_ghost";
constexpr const char* kSteps = "shagi";
constexpr const char* kMamaSkin = "PigMama";
constexpr engine::Vector3 kOnCustomer{0, 1, 0};
constexpr engine::Vector3 kAtMouth{1, 1.75f, 0};
constexpr engine::Vector3 kBreathTurn{0, 0, 82};
constexpr float kBreathAgain = 0.35f;
constexpr float kColorWalk = 3;
constexpr float kRise = 10;
constexpr float kRiseSeconds = 1;

}  // namespace

// Both times count from the drink, so react_at must not exceed length: with 4.5 and 6.5 the second
// wait is 2 s. The liquid is started and not waited for, so it does not lengthen the script.
engine::Routine ActionClipTransformation::DrinkAndReact(const char* sound, float react_at, float length) {
    DrinkParticleAnimation();
    co_await engine::Seconds(react_at);
    Play(sound);
    TransformationManager::Reaction();
    co_await engine::Seconds(length - react_at);
}

engine::GameObject* ActionClipTransformation::Attach(engine::GameObject* pref, const engine::Vector3& position,
                                                     const engine::Vector3& euler) {
    engine::Transform* customer = _personage.Get();
    if (!pref || !customer) return nullptr;
    // The copy is made as a child of the customer, so the pose set below is relative to him and
    // the effect moves with him. A caller may drop the result, since the customer's hierarchy
    // holds the copy.
    engine::GameObject* effect = engine::Instantiate(pref, customer);
    effect->GetTransform()->SetLocalPosition(position);
    effect->GetTransform()->SetLocalEulerAngles(euler);
    return effect;
}

engine::Routine TransformationManager::ColdsTransformation::TransformationLogic() {
    co_await DrinkAndReact("pere1", 4.5f, 6.5f);
}

engine::Routine TransformationManager::AntipyreticTransformation::TransformationLogic() {
    co_await DrinkAndReact("magic_spell3", 2.5f, 5);
}

engine::Routine TransformationManager::LifeForceTransformation::TransformationLogic() {
    co_await DrinkAndReact("thunder", 5, 7);
}

engine::Routine TransformationManager::YoungTransformation::TransformationLogic() {
    DrinkParticleAnimation();
    co_await engine::Seconds(5);
    Play("pere5");
    co_await engine::Seconds(1.75f);
    Reaction();
    Play(kBreath);
    if (engine::GameObject* customer = PersonageObject())
        if (auto* skeleton = customer->GetComponentInChildren<engine::SkeletonAnimation>(true))
            if (engine::Skeleton* s = skeleton->GetSkeleton()) {
                // The skin goes first: resetting the slots looks up the setup attachments in the
                // skin that is set at that moment. Without the reset, slots could keep what the
                // old skin or the running animation had put in them.
                s->SetSkin(kMamaSkin);
                s->SetSlotsToSetupPose();
            }
    co_await engine::Seconds(2);
}

engine::Routine TransformationManager::FireflyTransformation::TransformationLogic() {
    DrinkParticleAnimation();
    co_await engine::Seconds(2.75f);
    Play("pere4");
    co_await engine::Seconds(1.75f);
    Play(kGlowSound);
    Reaction();
    // The light comes with the second sound, 4.5 s after the drink (2.75 + 1.75). The script does
    // not remove it.
    Attach(TransformationPersonageLoader::GetLight(), kOnCustomer);
    co_await engine::Seconds(1.75f);
}

engine::Routine TransformationManager::DragonBreathTransformation::TransformationLogic() {
    DrinkParticleAnimation();
    // The fire is attached at the drink but started 3.5 s later. It is kept as a Ref and not as a
    // raw pointer, because the copy can be destroyed together with the customer during that wait.
    engine::Ref<engine::GameObject> fire = Attach(TransformationPersonageLoader::GetFire(), kAtMouth, kBreathTurn);
    co_await engine::Seconds(3.5f);
    if (engine::GameObject* f = fire.Get())
        if (auto* particles = f->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play(true);
    Reaction();
    Play(kBreath);
    co_await engine::Seconds(kBreathAgain);
    Play(kBreath);
    co_await engine::Seconds(3);
}

engine::Routine TransformationManager::ElectraTransformation::TransformationLogic() {
    DrinkParticleAnimation();
    co_await engine::Seconds(3);
    Play("electric2");
    Reaction();
    Attach(TransformationPersonageLoader::GetElectra(), kOnCustomer);
    co_await engine::Seconds(3);
    // The last sound starts as the script ends, 6 s after the drink, and is not waited for.
    Play("electric1");
}

TransformationManager::ColorTransformation::ColorTransformation(engine::Transform* personage, Name potion)
    : BaseTransformation(personage, potion) {
    // The variant comes from the current order in the shop data, not from the potion argument. The
    // base has already set Animation for that potion, so a variant without an animation row keeps
    // the base's clip.
    const Name variant = DataBase::NeedPotionData().Name;
    if (TransformationData::HasAnimation(variant))
        Animation = std::string(TransformationData::GetAnimation(variant).Action);
}

engine::Routine TransformationManager::ColorTransformation::TransformationLogic() {
    if (engine::Animator* animator = _animator.Get()) animator->Play(Animation);
    co_await engine::Seconds(1.75f);
    DrinkParticleAnimation();
    co_await engine::Seconds(3);
    Play(kGlowSound);
    Reaction();
    co_await engine::Seconds(4.25f);
    QLM::AudioController::PlaySound(kSteps, QLM::StreamGroup::FX, 1, true);
    engine::Tween walk;
    if (engine::Transform* customer = _personage.Get())
        walk = engine::Tweens::Move(customer, BuyerController::StartPosition, kColorWalk)
                   .SetEase(engine::Ease::Linear)
                   .SetLink(customer->GetGameObject());
    // Without a customer the tween stays empty; WaitFor then sleeps the same 3 s and runs this
    // callback, so the steps sound is stopped on that path too.
    std::function<void()> arrived = [] { QLM::AudioControllerBase::StopSound(kSteps); };
    co_await WaitFor(walk, kColorWalk, arrived);
}

engine::Routine TransformationManager::LevitationTransformation::TransformationLogic() {
    // The waits below take 0.8 of this length in all. With a clip of 5 s the drink comes at 0.2 s,
    // the reaction at 3.2 s, the rise at 4.2 s and the hiding at 5.2 s. With length 0 only the
    // fixed 0.2 s and the rise remain.
    const float clip = QLM::Utils::GetClipLength(_animator.Get(), Animation);
    CrossFadeToAnimation();
    co_await engine::Seconds(0.2f);
    DrinkParticleAnimation();
    co_await engine::Seconds(0.2f * clip);
    Play("purplering1");
    co_await engine::Seconds(0.4f * clip);
    Play("dig");
    Reaction();
    co_await engine::Seconds(0.15f * clip);
    Play("purplering2");
    co_await engine::Seconds(0.05f * clip);
    // The target is his height at this moment plus 10, so from y 1.5 he rises to 11.5. The tween
    // runs by itself; the wait after it has the same length and keeps him visible until he is up.
    if (engine::Transform* customer = _personage.Get())
        engine::Tweens::MoveY(customer, customer->Position().y + kRise, kRiseSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLink(customer->GetGameObject());
    co_await engine::Seconds(kRiseSeconds);
    if (engine::GameObject* customer = PersonageObject()) customer->SetActive(false);
}

}  // namespace game
