/*
 * Keeps two pupils turned towards a target and flashes eyelid sprites for a blink. Start launches
 * two independent coroutines through LookAtStart: one calls PlacePupils every 0.02 s, the other
 * steps through the half-closed and closed sprites. LookAtStop ends both and centres the pupils.
 */
#include "game/shop/eyes_adjuster.h"

#include "engine/core/transform.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::SpriteRenderer>& renderer, bool on) {
    if (engine::SpriteRenderer* r = renderer.Get()) r->SetEnabled(on);
}
}  // namespace

void EyesAdjuster::Reflect(engine::FieldVisitor& f) {
    f("target", target);
    f("rightEye", rightEye);
    f("leftEye", leftEye);
    f("rightPupil", rightPupil);
    f("leftPupil", leftPupil);
    f("adjustmentPoint", adjustmentPoint);
    f("rightBorderRadius", rightBorderRadius);
    f("leftBorderRadius", leftBorderRadius);
    f("canToBlink", canToBlink);
    f("blinkingInterval", blinkingInterval);
    f("eyesHalfClosed", eyesHalfClosed);
    f("eyesClosed", eyesClosed);
    f("direction", direction);
    f("delta", delta);
}

void EyesAdjuster::Start() { LookAtStart(); }

void EyesAdjuster::LookAtStart() {
    pupils_ = StartCoroutine(UpdatePupilsPosition());
    // The flag is read only here, so changing it later has no effect until the next LookAtStart.
    if (canToBlink) blink_ = StartCoroutine(Blink());
}

void EyesAdjuster::LookAtStop() {
    StopCoroutine(pupils_);
    StopCoroutine(blink_);
    if (rightPupil && rightEye) rightPupil->SetPosition(rightEye->Position());
    if (leftPupil && leftEye) leftPupil->SetPosition(leftEye->Position());
}

void EyesAdjuster::PlacePupils() {
    if (!target || !adjustmentPoint) return;
    direction = target->Position() - adjustmentPoint->Position();
    // With the default radius of 0.08, a direction of (3, 4, 0) is cut to (0.048, 0.064, 0), while
    // one of length 0.05 is kept as it is.
    delta = engine::Vector3::ClampMagnitude(direction, rightBorderRadius);
    if (rightPupil && rightEye) rightPupil->SetPosition(rightEye->Position() + delta);
    if (leftPupil && leftEye) leftPupil->SetPosition(leftEye->Position() + delta);
}

engine::Routine EyesAdjuster::UpdatePupilsPosition() {
    while (true) {
        PlacePupils();
        co_await engine::Seconds(kPupilStep);
    }
}

// The first blink waits a whole interval. With 5 s, each later cycle takes about 5.08 s: 0.04 s on
// each sprite and then the pause.
engine::Routine EyesAdjuster::Blink() {
    co_await engine::Seconds(blinkingInterval);
    while (true) {
        Show(eyesHalfClosed, true);
        co_await engine::Seconds(kBlinkStep);
        Show(eyesHalfClosed, false);
        Show(eyesClosed, true);
        co_await engine::Seconds(kBlinkStep);
        Show(eyesClosed, false);
        co_await engine::Seconds(blinkingInterval);
    }
}

}  // namespace game
