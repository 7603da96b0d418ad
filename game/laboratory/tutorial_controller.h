#pragma once
// A scale pulse that points the child at an object: while `isScalingAvalible` stays on, the
// target scales to the target size and back to the start size, one linear step of `timeScale`
// seconds at a time. Switching it off puts the start size back at once; a step already running
// still ends at its goal.
//
// The scene starts the pulse with the arguments it keeps (`target`, `targetScale`, `startScale`,
// `timeScale`) through StartScaleTargetObject and ends it with StopScaleTargetObject.
#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"

namespace game {

class TutorialController : public engine::Behaviour {
public:
    // The pulse of the loaded scene; none once it is destroyed.
    static TutorialController* Instance() { return instance_.Get(); }

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;

    engine::Routine ScaleTargetObject(engine::Transform* targetItem, engine::Vector2 targetScale,
                                      engine::Vector2 startScale, float timeScale);
    // Bound in the scene: switches the pulse on and starts it with the scene's arguments, unless
    // one runs already; and switches it off.
    void StartScaleTargetObject();
    void StopScaleTargetObject();

    bool isScalingAvalible = false;

    engine::Ref<engine::Transform> target;
    engine::Vector2 targetScale{1.2f, 1.2f};
    engine::Vector2 startScale{1, 1};
    float timeScale = 0.5f;

private:
    static inline engine::Ref<TutorialController> instance_;
    bool _endOfScale = false;
    engine::Coroutine pulse_;
};

}  // namespace game
