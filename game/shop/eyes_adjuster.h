#pragma once
// A pair of pupils that follow a target, limited to a radius round their eye centres, and eyes
// that blink every few seconds.
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/data/reflect.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class EyesAdjuster : public engine::Behaviour {
public:
    static constexpr float kPupilStep = 0.02f;
    static constexpr float kBlinkStep = 0.04f;

    void Reflect(engine::FieldVisitor& f) override;
    void Start() override;

    void LookAtStart();
    void LookAtStop();
    void SetTarget(engine::Transform* t) { target = t; }
    engine::Transform* GetTarget() const { return target.Get(); }

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> rightEye, leftEye;
    engine::Ref<engine::Transform> rightPupil, leftPupil;
    engine::Ref<engine::Transform> adjustmentPoint;
    // Both pupils move by one offset limited by the right radius; the left one is read by nothing.
    float rightBorderRadius = 0.08f;
    float leftBorderRadius = 0.08f;
    bool canToBlink = true;
    float blinkingInterval = 5;
    engine::Ref<engine::SpriteRenderer> eyesHalfClosed, eyesClosed;
    engine::Vector3 direction;
    engine::Vector3 delta;

private:
    engine::Routine UpdatePupilsPosition();
    engine::Routine Blink();
    void PlacePupils();

    engine::Coroutine pupils_;
    engine::Coroutine blink_;
};

}  // namespace game
