#pragma once
// The score bar of the ghost hunt and the pumpkin attack: it fills up with points and reports when
// it is full, or runs as a countdown that reports when its time is up. Made from
// "Game/Prefabs/Progress Bar" on first use; it lives in the scene it was made in. The slider runs
// from 0 (empty) to 100 (full).
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/data/reflect.h"
#include "engine/tween/tween.h"
#include "game/data/multicast_event.h"

namespace engine {
class RectTransform;
class Slider;
}  // namespace engine

namespace game {

class ProgressBar : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Game/Prefabs/Progress Bar";
    static constexpr const char* kObjectName = "ProgressBar";

    void Reflect(engine::FieldVisitor& f) override;

    // --- the singleton ---
    // The live bar; made from the template when there is none (null when the template is missing).
    static ProgressBar* Instance();
    static bool IsExist();

    MulticastEvent<> OnMaxPointsReached;
    MulticastEvent<> OnMinValueReached;

    // Active at the position, the slider at `value`, no points yet, full at `maxPoints`.
    void ActivateProgressBar(const engine::Vector3& startPoint, int maxPoints, float value);
    void DeactivateProgressBar();
    engine::Tween ShowProgressBar(const engine::Vector3& endProgressBarPosition, float timeToHide);
    engine::Tween HideProgressBar(const engine::Vector3& positionToHide, float timeToHide);

    // Fills by the points; points beyond the maximum are dropped without a word.
    void AddPoints(int points);
    float PointsToValue(int points) const;
    int GetCandies() const { return _totalPoints / 10; }
    void EmptyBar();
    // Runs the slider to `endValue` in `time` seconds, then raises OnMinValueReached.
    void UseProgressBarLikeTimer(float time, float endValue);
    void StopProgressBarTimer();

    int TotalPoints() const { return _totalPoints; }
    float Value() const;

private:
    engine::Tween MoveTo(const engine::Vector3& position, float time);
    void SetValue(float value);

    static inline engine::Ref<ProgressBar> _instance;
    static inline engine::Tween _timerTween;

    float _fillSpeed = 10;
    int _maxPoints = 0;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::RectTransform> _rectTransform;
    int _totalPoints = 0;
};

}  // namespace game
