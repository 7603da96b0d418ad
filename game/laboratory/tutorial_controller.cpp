/*
 * Pulses an object's scale with a coroutine that checks once a frame whether a new step is due,
 * while each step is a tween whose completion picks the next goal. The switch `isScalingAvalible`
 * ends the loop and `_endOfScale` keeps steps from overlapping within it.
 */
#include "game/laboratory/tutorial_controller.h"

#include <memory>

#include "engine/data/reflect.h"
#include "engine/tween/tweens.h"

namespace game {

void TutorialController::Reflect(engine::FieldVisitor& f) {
    f("isScalingAvalible", isScalingAvalible);
    f("target", target);
    f("targetScale", targetScale);
    f("startScale", startScale);
    f("timeScale", timeScale);
    f.Method("StartScaleTargetObject", &TutorialController::StartScaleTargetObject);
    f.Method("StopScaleTargetObject", &TutorialController::StopScaleTargetObject);
}

void TutorialController::Awake() { instance_ = this; }

engine::Routine TutorialController::ScaleTargetObject(engine::Transform* targetItem, engine::Vector2 targetScale,
                                                      engine::Vector2 startScale, float timeScale) {
    engine::Ref<engine::Transform> item(targetItem);
    // Shared with the running step, which may end after the routine.
    auto goal = std::make_shared<engine::Vector2>(targetScale);
    while (isScalingAvalible && item) {
        // Contrary to its name, the flag is true while a step runs; without it each frame would
        // start another tween.
        if (!_endOfScale) {
            _endOfScale = true;
            engine::Tweens::Scale(item.Get(), engine::Vector3(*goal), timeScale)
                .SetEase(engine::Ease::Linear)
                .SetLink(this)
                .OnComplete([this, goal, targetScale, startScale] {
                    // Exact comparison works because the goal only ever holds a copy of one of the
                    // two sizes: 1.2 leads to 1, and 1 back to 1.2.
                    bool at_target = goal->x == targetScale.x && goal->y == targetScale.y;
                    *goal = at_target ? startScale : targetScale;
                    _endOfScale = false;
                });
        }
        co_await engine::NextFrame();
    }
    _endOfScale = false;
    if (item) item->SetLocalScale(engine::Vector3(startScale));
}

void TutorialController::StartScaleTargetObject() {
    // Set before the check, so a pulse switched off but not yet resumed simply carries on.
    isScalingAvalible = true;
    if (pulse_.IsRunning() || !target) return;
    pulse_ = StartCoroutine(ScaleTargetObject(target.Get(), targetScale, startScale, timeScale));
}

void TutorialController::StopScaleTargetObject() { isScalingAvalible = false; }

}  // namespace game
