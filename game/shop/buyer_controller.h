#pragma once
// One customer on stage: the personage instantiated from its template, walked in and out, his
// clips, his skin, and what is saved of him before the shop leaves for the laboratory.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/vector.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "game/data/name.h"
#include "game/data/personage.h"
#include "game/shop/shop_scene_controller.h"
#include "game/shop/transformation_data.h"

namespace game {

class BaseTransformation;

class BuyerController {
public:
    static constexpr const char* kHeadPath = "SkeletonUtility-Root/root/Body/Head";
    static constexpr const char* kHandPath = "SkeletonUtility-Root/root/Body/ShoulderL/WeaponLFake";
    static constexpr const char* kStepSound = "shagi";
    static constexpr float TimeEnter = 3.0f;
    static constexpr float TimeExit = 3.0f;
    // Outside the shop, where a customer starts and ends his walks; and at the counter.
    static constexpr engine::Vector3 StartPosition{-17, -2.5f, -1};
    static constexpr engine::Vector3 EndPosition{-1.5f, -2.5f, -1};
    // The potions whose transformation takes the customer off stage himself.
    static constexpr std::array<Name, 8> _noExitPotion{
        Name::ElementalOfElectricDischarge, Name::ElementalOfFire, Name::ElementalOfIce,
        Name::ElementalWater,               Name::Elementalarth,   Name::ElixirSuperMagic,
        Name::GhostPotion,                  Name::TransformationsDressings};
    static bool IsNoExitPotion(Name potion);

    game::Personage Personage;

    // Reads the clips of the current order's potion.
    BuyerController(game::Personage personage, engine::GameObject* object);

    engine::GameObject* Object() const { return object_.Get(); }
    engine::Transform* Transform() const { return _transform.Get(); }
    engine::Animator* GetAnimator() const { return _animator.Get(); }

    // The skin set last; before any, the skeleton's initial skin (then remembered).
    std::string Skin();
    void SetSkin(const std::string& skin);

    // The 3-s walk from StartPosition to the counter, with the order's walk clip and the steps.
    engine::Tween Enter();
    // The 3-s walk back out, the customer destroyed 1 s after it; nothing for the potions whose
    // transformation has already taken him away.
    std::optional<engine::Yield> Exit();
    // The transformation of the current order's potion, built on this customer.
    std::unique_ptr<BaseTransformation> Transformation();
    void PlayAnimation(const std::string& name);
    // An empty Animation when no clip plays on layer 0.
    ShopSceneController::SaveEnvironment Export();
    engine::Transform* GetHeadTransform() const;
    // Moves the bottle to the hand point and, when it gets there, into the hand.
    static engine::Tween MoveBottleToHand(engine::Transform* bottle, engine::Transform* hand, float seconds);
    // Takes a bottle into his hand; not used by the shop loop.
    engine::Routine GetBottleAndDrink(engine::Ref<engine::Transform> bottle);
    // The drink flies from the bottle into the mouth while the bottle shrinks away (0.35 s, "piet").
    static engine::Sequence DrinkParticle(engine::Transform* bottle, engine::Transform* endPoint);

private:
    engine::Ref<engine::GameObject> object_;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimator;
    TransformationData::Animations _animations{};
    std::string _skin;
};

}  // namespace game
