#pragma once
// The vat's thermometer: the red column's local scale y shows the small steam's rate against 40,
// while the reading may change.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/data/reflect.h"
#include "engine/tween/tween.h"

namespace game {

class ThermometerController : public engine::Behaviour {
public:
    static constexpr float MAX_SCALE_VALUE = 4.685f;
    // Scale units a second of the column's tween.
    static constexpr float SCALE_SPEED = 2.0f;
    static constexpr float SHOW_HIDE_DURATION = 0.74f;
    // A column above this counts as full.
    static constexpr float kFull = 4.67f;

    void Reflect(engine::FieldVisitor& f) override;
    void OnDestroy() override;

    // The column at valueToSet / maxValue (clamped to 0 … 1) of its full height, by a linear tween
    // at SCALE_SPEED or at once.
    void SetValue(float valueToSet, float maxValue, bool setWithTween);
    // By the column's current height (a tween under way counts where it is).
    bool TermometerIsFull() const;
    void EnableChangeOfTemperature() { canChangeTemperature_ = true; }
    void DisableChangeOfTemperature() { canChangeTemperature_ = false; }
    bool canChangeTemperature() const { return canChangeTemperature_; }

    engine::Ref<engine::Transform> _redLine;

private:
    bool canChangeTemperature_ = false;
    engine::Tween _scaleTween;
    std::vector<engine::Tween> _destroyableTweens;
};

}  // namespace game
