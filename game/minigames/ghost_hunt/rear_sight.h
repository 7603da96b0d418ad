#pragma once
// The suction spot of the heroine's vacuum cleaner in the ghost hunt. It follows the finger (up and
// to the left of it, so the finger does not hide it), sends small swirls from the pool "Vortex"
// into the cleaner's mouth while the finger is down, and is the trigger, tagged "cleanerMouth",
// that ghosts and creatures react to. With no finger down it waits at (1000, 1000), far off
// screen: jumping there makes everything in the spot leave its trigger, which frees a held ghost.
// It also drives the heroine's sucking and catching animations.
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/data/reflect.h"

namespace engine {
class Animator;
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
class Transform;
struct Gesture;
}  // namespace engine

namespace game {

class RearSight : public engine::Behaviour {
public:
    static constexpr const char* kTag = "cleanerMouth";
    static constexpr const char* kVortexPool = "Vortex";
    // Where the spot waits while no finger is down.
    static constexpr engine::Vector3 kParked{1000, 1000, 0};

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    // The touch handlers exist only while it is enabled.
    void OnEnable() override;
    void OnDisable() override;

    void HideRearSight();

    // --- the touch-gesture handlers ---
    // Every frame while a finger is on the screen.
    void OnTouchDown(const engine::Gesture& gesture);
    void OnTouchUp(const engine::Gesture& gesture);
    void PlompyStartSuckingGhosts(const engine::Gesture& gesture);
    void PlompyEndSucking(const engine::Gesture& gesture);
    void OnVortexSpawn(engine::Transform* vortex);

    // --- called by the ghosts ---
    void PlompyStartSuckGhost();
    void PlompyCatchGhost();

    engine::Transform* IntakePoint() const { return intakePoint.Get(); }
    float VortexTimer() const { return vortexTimer; }

    engine::Ref<engine::Animator> _plompyAnimator;
    engine::Ref<engine::Transform> intakePoint;
    engine::Ref<engine::ParticleSystem> intakeParticles2;
    engine::Ref<engine::Transform> vortexPrefab;
    float vortexDelay = 0.5f;
    float vortexDuration = 1.5f;

private:
    void SetHeroineTrigger(const char* trigger);

    float vortexTimer = 0;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Collider2D> coll;
};

}  // namespace game
