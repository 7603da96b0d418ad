#pragma once
// The intro on the first play: one chain of tweens and delayed calls tells how the heroine becomes
// a witch's apprentice and ends on the map; the skip button kills every tween and goes there at
// once. Each step starts the next from a completion or a delayed call, so the chain keeps no
// other state. A reference missing from the scene is logged and its step takes its fixed time
// (a missing clip counts 0 s), so bad scene data never keeps the child in the intro.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/data/reflect.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"

namespace game {

class StartCutSceneController : public engine::Behaviour {
public:
    static constexpr int kSortingShift = 30;
    static constexpr float kMusicVolume = 0.7f;

    void Reflect(engine::FieldVisitor& f) override;
    // The set-up: the hand's start, the heroine's sprites 30 orders up, the fixed places.
    void Awake() override;
    // The intro music; nothing here stops it.
    void OnEnable() override;
    void Start() override;

    // Binds the skip button.
    void SkipCutScene();
    void Skip();

    // --- the chain's named stages ---
    void MovePlompiToBuilding();
    void ChangeClothesAfterShine();
    void WitchFlyAway();
    void MovePlompiToHouse();
    void MoveZombieHandToDoor();

    engine::Ref<engine::Transform> _plompiChar;
    engine::Ref<engine::Animator> _plompiAnim;
    engine::Ref<engine::Transform> _plompiBow;
    std::vector<engine::Ref<engine::GameObject>> _plompiClothes;
    engine::Ref<engine::Transform> _plompiBook;
    engine::Ref<engine::Transform> _witchChar;
    engine::Ref<engine::Animator> _witchAnim;
    engine::Ref<engine::Transform> _witchBook;
    engine::Ref<engine::Animator> _doorAnim;
    engine::Ref<engine::Transform> _zombieHand;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    engine::Ref<engine::Transform> _monstersHolder;
    std::vector<engine::Vector3> _wayPoints;
    std::vector<engine::Ref<engine::ParticleSystem>> _hallo;
    engine::Ref<engine::Button> _skipButton;
    engine::Vector3 _startPosOfHand;
    engine::Vector3 _handTargetPos;
    engine::Vector3 _cameraPos;
    engine::Vector3 _endPosOfCamera;
    float _time = 0;
    std::string soundName = "Loop 4 song";

private:
    using Next = std::function<void()>;

    // --- the steps between the stages, in order ---
    void AtTheBuilding();
    void WitchComesOut();
    void WitchStepsForward();
    void WitchStandsBeforeHeroine();
    void HideShine();
    void WitchThrowsBook();
    void HeroineCatchesBook();
    void WitchToTheSky();
    void HeroineWalksToHouse();
    void HeroineEntersHouse();
    void HeroineInside();
    void HandKnocks();
    void HandWithdraws();
    void MonstersAtTheDoor();
    void GoToMap();

    // --- the chain's means ---
    // A linear move of the world position; without the object the step still takes its time.
    void MoveTo(const engine::Ref<engine::Transform>& target, const char* field, const engine::Vector3& to,
                float seconds, Next next);
    // The main camera zooms to `size` and moves to `position`, both linearly in 1.5 s.
    void CameraTo(float size, const engine::Vector3& position, Next next);
    void After(float seconds, Next next);
    void Trigger(const engine::Ref<engine::Animator>& animator, const char* field, const char* trigger);
    // Stores the clip's length in `_time` and returns it (0 for a missing clip or animator).
    float ClipLen(const engine::Ref<engine::Animator>& animator, const char* field, const char* clip);
    void ShiftOrders(const engine::Ref<engine::Transform>& root, const char* field, int delta);
    void SetShown(const engine::Ref<engine::Transform>& target, const char* field, bool shown);
    engine::Ref<engine::Animator> WitchAnimator() const;
};

}  // namespace game
