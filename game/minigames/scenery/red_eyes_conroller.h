#pragma once
// A pair of red eyes in the dark that blink at random intervals while enabled.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/data/reflect.h"
#include "engine/tween/tween.h"

namespace game {

class RedEyesConroller : public engine::Behaviour {
public:
    static constexpr const char* kBlink = "red_eyes_idle";

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The shortest and longest pause between blinks, in seconds.
    engine::Vector2 MinMaxDeltatime{3, 6};

private:
    void ScheduleBlink(float after);
    void Blink();

    engine::Ref<engine::Animator> _eyesAnimator;
    float _blinkinDration = 0;
    std::vector<engine::Tween> _blinkinTweens;
};

}  // namespace game
