#pragma once
// The main menu's director: the menu music, and the pace of the heroine's bag throws. The pacing
// starts 3 s after the menu opens; from then on the heroine fetches a bag once an interval.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"

namespace game {

class MainMenuController : public engine::Behaviour {
public:
    static constexpr const char* kGetBagTrigger = "GetBag";
    static constexpr float kPacingDelay = 3;
    static constexpr float kMusicVolume = 1;

    void Reflect(engine::FieldVisitor& f) override {
        f("_plompyAnimator", _plompyAnimator);
        f("_throwingIngredientDelta", _throwingIngredientDelta);
        f("BackMusic", BackMusic);
    }
    void Start() override;
    void Update() override;

    float LastThrowingTime() const { return _lastThrowingTime; }

    engine::Ref<engine::Animator> _plompyAnimator;
    float _throwingIngredientDelta = 0;
    std::string BackMusic = "GameBackground";

private:
    void StartPacing();

    // 0 until the pacing starts.
    float _lastThrowingTime = 0;
};

}  // namespace game
