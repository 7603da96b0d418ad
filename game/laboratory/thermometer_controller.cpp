/*
 * Turns a reading into the y scale of the red column. SetValue applies it at once or replaces the
 * running tween with a new one, and OnDestroy kills those still listed.
 */
#include "game/laboratory/thermometer_controller.h"

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/tween/tweens.h"
#include "game/data/extensions.h"

namespace game {

void ThermometerController::Reflect(engine::FieldVisitor& f) { f("_redLine", _redLine); }

void ThermometerController::OnDestroy() {
    for (const engine::Tween& t : _destroyableTweens) Extensions::Extensions::KillIfPlaying(t, false);
    _destroyableTweens.clear();
}

void ThermometerController::SetValue(float valueToSet, float maxValue, bool setWithTween) {
    engine::Transform* line = _redLine.Get();
    if (!line) return;
    // A maximum of zero or less empties the column instead of being divided by. 20 of 40 gives 0.5
    // and a height of 2.3425.
    const float ratio = maxValue > 0 ? engine::Mathf::Clamp01(valueToSet / maxValue) : 0.0f;
    const float target = ratio * MAX_SCALE_VALUE;
    if (!setWithTween) {
        engine::Vector3 scale = line->LocalScale();
        scale.y = target;
        line->SetLocalScale(scale);
        return;
    }
    Extensions::Extensions::KillIfPlaying(_scaleTween, false);
    // Time follows distance, so the speed stays constant: empty to full takes 4.685 / 2, about
    // 2.34 s.
    const float seconds = std::abs(line->LocalScale().y - target) / SCALE_SPEED;
    _scaleTween = engine::Tweens::ScaleY(line, target, seconds).SetEase(engine::Ease::Linear).SetLink(this);
    std::erase_if(_destroyableTweens, [](const engine::Tween& t) { return !t.IsActive(); });
    _destroyableTweens.push_back(_scaleTween);
}

bool ThermometerController::TermometerIsFull() const {
    const engine::Transform* line = _redLine.Get();
    // kFull lies just under MAX_SCALE_VALUE, so a ratio above about 0.997 already counts.
    return line && line->LocalScale().y > kFull;
}

}  // namespace game
