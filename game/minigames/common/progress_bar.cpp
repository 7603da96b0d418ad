/*
 * Drives one slider in two ways: as a score bar, where AddPoints turns points into a share of 100
 * and fills towards it, or as a timer that runs to a given value. ActivateProgressBar must come
 * first, as it sets the maximum that points are divided by. Both ways move the slider with linear
 * tweens linked to the bar, and their completion raises the matching event.
 */
#include "game/minigames/common/progress_bar.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/data/extensions.h"
#include "game/minigames/common/template_instance.h"

namespace game {

void ProgressBar::Reflect(engine::FieldVisitor& f) {
    f("_fillSpeed", _fillSpeed);
    f("_slider", _slider);
    f("_rectTransform", _rectTransform);
}

namespace {
constexpr float kFullValue = 100;
}

ProgressBar* ProgressBar::Instance() {
    if (ProgressBar* live = _instance.Get()) return live;
    ProgressBar* made = detail::InstanceFromTemplate<ProgressBar>(kTemplatePath, kObjectName, "ProgressBar");
    _instance = made;
    return made;
}

bool ProgressBar::IsExist() { return static_cast<bool>(_instance); }

float ProgressBar::Value() const {
    const engine::Slider* slider = _slider.Get();
    return slider ? slider->Value() : 0;
}

void ProgressBar::SetValue(float value) {
    if (engine::Slider* slider = _slider.Get()) slider->SetValue(value);
}

void ProgressBar::ActivateProgressBar(const engine::Vector3& startPoint, int maxPoints, float value) {
    _maxPoints = maxPoints;
    SetValue(value);
    _totalPoints = 0;
    GetGameObject()->SetActive(true);
    if (engine::RectTransform* rect = _rectTransform.Get()) rect->SetAnchoredPosition({startPoint.x, startPoint.y});
}

void ProgressBar::DeactivateProgressBar() {
    // The timer is stopped before the slider is reset, or its tween could go on writing over the
    // zero.
    StopProgressBarTimer();
    GetGameObject()->SetActive(false);
    SetValue(0);
}

engine::Tween ProgressBar::MoveTo(const engine::Vector3& position, float time) {
    engine::RectTransform* rect = _rectTransform.Get();
    // Callers get an empty tween when there is no rect transform, so they have to check it before
    // adding it to a sequence.
    if (!rect) return {};
    return engine::Tweens::AnchorPos(rect, {position.x, position.y}, time).SetEase(engine::Ease::Linear).SetLink(this);
}

engine::Tween ProgressBar::ShowProgressBar(const engine::Vector3& endProgressBarPosition, float timeToHide) {
    return MoveTo(endProgressBarPosition, timeToHide);
}

engine::Tween ProgressBar::HideProgressBar(const engine::Vector3& positionToHide, float timeToHide) {
    return MoveTo(positionToHide, timeToHide);
}

float ProgressBar::PointsToValue(int points) const {
    // The casts avoid integer division: 30 of 120 points gives 25, where whole numbers would give
    // 0. The maximum must not be 0.
    return static_cast<float>(points) / static_cast<float>(_maxPoints) * kFullValue;
}

void ProgressBar::AddPoints(int points) {
    engine::Slider* slider = _slider.Get();
    const int total = _totalPoints + points;
    // An addition that would pass the maximum is dropped whole, not cut to fit: at 95 of 100,
    // adding 10 leaves 95, while adding 5 fills the bar.
    if (total > _maxPoints || !slider) return;
    _totalPoints = total;
    const float target = PointsToValue(total);
    // The time follows from the distance still to go, so the speed stays constant: at 10 units a
    // second, going from 20 to 50 takes 3 s.
    engine::Tweens::SliderValue(slider, target, (target - slider->Value()) / _fillSpeed)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnComplete([this] {
            // Each addition ends here, but only one that leaves the slider full reports it.
            if (Value() >= kFullValue && OnMaxPointsReached.HasSubscribers()) OnMaxPointsReached.Invoke();
        });
}

void ProgressBar::EmptyBar() {
    if (engine::Slider* slider = _slider.Get())
        engine::Tweens::SliderValue(slider, 0, slider->Value() / _fillSpeed / 5).SetEase(engine::Ease::Linear).SetLink(this);
}

void ProgressBar::UseProgressBarLikeTimer(float time, float endValue) {
    engine::Slider* slider = _slider.Get();
    if (!slider) return;
    _timerTween = engine::Tweens::SliderValue(slider, endValue, time)
                      .SetEase(engine::Ease::Linear)
                      .SetLink(this)
                      .OnComplete([this] {
                          if (OnMinValueReached.HasSubscribers()) OnMinValueReached.Invoke();
                      });
}

void ProgressBar::StopProgressBarTimer() { Extensions::Extensions::KillIfPlaying(_timerTween, false); }

}  // namespace game
