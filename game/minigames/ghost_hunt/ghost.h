#pragma once
// One ghost of the hunt: it flies across the screen from its entry waypoint to one on the other
// side, bobbing up and down, and leaves. A ghost that stays in the cleaner's suction spot for
// `intakeTime` is caught: one point on the score bar, and a last flight into the cleaner's mouth.
// Leaving the spot before that frees it, and it flies and bobs on from where it stopped.
//
// Every ghost lowers the hunt's count of live ghosts once, when it is gone.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine

namespace game {

class GhostWaypoint;
class RearSight;

class Ghost : public engine::Behaviour {
public:
    static constexpr const char* kHold = "hold";
    static constexpr const char* kIntake = "intake";
    static constexpr float kBobMin = 0.75f, kBobMax = 2.25f;
    static constexpr float kSwingMin = 0.25f, kSwingMax = 1.0f;
    static constexpr float kDefaultSpeed = 0.1f;

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    // The crossing from `from` to `to`, with the bob around the entry height.
    void Move(GhostWaypoint* from, GhostWaypoint* to);
    // The hold: the ghost stops in the spot and is caught after `intakeTime`.
    engine::Routine Intake(engine::Ref<RearSight> rearSight);
    // Freed from the spot: it flies on.
    void Exhaust();
    // Gone: the hunt counts one ghost less.
    void Suicide();
    void PlayGhostSound();

    bool IsIntaken() const { return isIntaken; }
    const std::string& TempGhostSound() const { return tempGhostSound; }

    float speed = kDefaultSpeed;
    float intakeTime = 1;

private:
    engine::Animator* GhostAnimator();

    bool isIntaken = false;
    engine::Ref<engine::Animator> animator;
    engine::Coroutine intakeCoroutine;
    std::string tempGhostSound;
    bool gone_ = false;
};

}  // namespace game
