/*
 * Replaces the customer by a copy of another figure, which waits at scale zero from construction
 * until he has shrunk away. Both scripts share the drink and the vanishing; the common one then
 * grows the figure, turns it and walks it off, while the ghost has a second half of its own. The
 * dinosaur and the pumpkin differ only in scale, clip and exit sound. Either script removes the
 * copy as its last step.
 */
#include "game/shop/transformations/super_transformation.h"

#include "engine/data/instantiate.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"

namespace game {

namespace {
constexpr float kBeforeDrink = 1;
constexpr float kBeforeVanish = 4;
constexpr float kVanishSeconds = 1;
constexpr float kGrowSeconds = 1;
constexpr float kBeforeLeave = 1.5f;
constexpr float kLeaveDistance = 20;
constexpr float kLeaveSeconds = 7;
constexpr float kGhostRise = 2;
constexpr float kGhostShown = 2;
constexpr float kGhostBeforeLeave = 2;
constexpr float kGhostLeaveSeconds = 5;
constexpr const char* kVanishSound = "kill_pumpkin";
constexpr const char* kAppearSound = "Glompo golos";
constexpr const char* kGhostSound = "show_ghost";
constexpr const char* kGhostLeaveSound = "ghost1";
}  // namespace

TransformationManager::SuperTransformation::SuperTransformation(engine::Transform* personage, Name potion,
                                                                engine::GameObject* beforePersonage)
    : BaseTransformation(personage, potion) {
    // Without a template or a customer both Refs stay empty. The script still runs: the steps on
    // the figure are skipped and the waits keep their length.
    if (!beforePersonage || !personage) return;
    engine::GameObject* figure = engine::Instantiate(beforePersonage);
    // The place is read now, so the figure does not follow a customer who moves before the script
    // starts.
    figure->GetTransform()->SetPosition(personage->Position());
    figure->GetTransform()->SetLocalScale(engine::Vector3::Zero);
    NewPersonage = figure;
    _newPersonageAnimator = figure->GetComponentInChildren<engine::Animator>(true);
}

engine::Transform* TransformationManager::SuperTransformation::Figure() const {
    engine::GameObject* figure = NewPersonage.Get();
    return figure ? figure->GetTransform() : nullptr;
}

// Takes 6 s in all: 1 before the drink, 4 before the vanishing and 1 of shrinking. It returns only
// after the shrinking, so the caller's first step finds the place empty.
engine::Routine TransformationManager::SuperTransformation::DrinkAndVanish() {
    CrossFadeToAnimation();
    co_await engine::Seconds(kBeforeDrink);
    DrinkParticleAnimation();
    co_await engine::Seconds(kBeforeVanish);
    Play(kVanishSound);
    engine::Tween vanish;
    if (engine::Transform* customer = _personage.Get())
        vanish =
            engine::Tweens::Scale(customer, engine::Vector3::Zero, kVanishSeconds).SetLink(customer->GetGameObject());
    co_await WaitFor(vanish, kVanishSeconds);
}

// After the 6 s of the shared part, growing ends at 7 s, the figure starts to leave at 8.5 s and
// is removed at 15.5 s.
engine::Routine TransformationManager::SuperTransformation::TransformationLogic() {
    co_await DrinkAndVanish();
    Play(kAppearSound);
    engine::Tween grow;
    if (engine::Transform* figure = Figure())
        grow = engine::Tweens::Scale(figure, ScaleSize, kGrowSeconds).SetLink(figure->GetGameObject());
    co_await WaitFor(grow, kGrowSeconds);
    Reaction();
    co_await engine::Seconds(kBeforeLeave);
    engine::Tween leave;
    if (engine::Transform* figure = Figure()) {
        // The turn changes only where the figure looks. The move works on the x position alone and
        // goes 20 units to the left, for example from 3 to -17.
        figure->SetLocalEulerAngles(figure->LocalEulerAngles() + engine::Vector3(0, 180, 0));
        if (engine::Animator* animator = _newPersonageAnimator.Get()) animator->Play(WalkAnimation);
        leave = engine::Tweens::MoveX(figure, figure->Position().x - kLeaveDistance, kLeaveSeconds)
                    .SetLink(figure->GetGameObject())
                    .OnStart([sound = ExitSound] { Play(sound); });
    }
    co_await WaitFor(leave, kLeaveSeconds);
    engine::Object::Destroy(NewPersonage.Get());
}

TransformationManager::SuperMagicTransformation::SuperMagicTransformation(engine::Transform* personage, Name potion)
    : SuperTransformation(personage, potion, TransformationPersonageLoader::GetDino()) {
    // The base constructor has already made the figure at scale zero. These values are read when
    // the script grows and moves it, so setting them afterwards is early enough.
    WalkAnimation = "walk";
    ExitSound = "ghost1";
    ScaleSize = {1.25f, 1.25f, 1};
}

TransformationManager::DressingTransformation::DressingTransformation(engine::Transform* personage, Name potion)
    : SuperTransformation(personage, potion, TransformationPersonageLoader::GetPumpkin()) {
    WalkAnimation = "atack";
    ExitSound = "ghost2";
    ScaleSize = {0.75f, 0.75f, 1};
}

TransformationManager::GhostTransformation::GhostTransformation(engine::Transform* personage, Name potion)
    : SuperTransformation(personage, potion, TransformationPersonageLoader::GetGhost()) {}

engine::Routine TransformationManager::GhostTransformation::TransformationLogic() {
    co_await DrinkAndVanish();
    Play(kGhostSound);
    if (engine::Transform* ghost = Figure()) {
        // The ghost skips the growing: it gets full scale and its 2 units of height in one step,
        // without a tween.
        ghost->SetLocalScale(engine::Vector3::One);
        ghost->SetPosition(ghost->Position() + engine::Vector3(0, kGhostRise, 0));
        if (auto* particles = ghost->GetGameObject()->GetComponentInChildren<engine::ParticleSystem>(true))
            particles->Play(true);
    }
    Reaction();
    co_await engine::Seconds(kGhostShown);
    Play(kGhostLeaveSound);
    co_await engine::Seconds(kGhostBeforeLeave);
    // The ghost starts to drift 10 s after the script began, 2 s behind its leaving sound, and
    // covers 20 units in 5 s.
    engine::Tween leave;
    if (engine::Transform* ghost = Figure())
        leave = engine::Tweens::MoveX(ghost, ghost->Position().x - kLeaveDistance, kGhostLeaveSeconds)
                    .SetLink(ghost->GetGameObject());
    co_await WaitFor(leave, kGhostLeaveSeconds);
    engine::Object::Destroy(NewPersonage.Get());
}

}  // namespace game
