#pragma once
// Easing curves: the classic Penner set (in, out, in-out of sine, quad, cubic, quart, quint, expo,
// circ, elastic, back, bounce) plus linear. Each maps a time fraction in [0, 1] to a progress that
// starts at 0 and ends at 1; back and elastic overshoot in between.
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// Overshoot of the back eases; amplitude (at least 1) of the elastic ones.
inline constexpr float kDefaultOvershoot = 1.70158f;
// Period of the elastic eases, as a fraction of the duration; 0 picks 0.3 (0.45 for in-out).
inline constexpr float kDefaultPeriod = 0.0f;

// `overshoot` is the back overshoot or the elastic amplitude; `period` is the elastic period.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = kDefaultPeriod);

// "OutQuad" and so on; "Unknown" for a value outside the enumeration.
const char* EaseName(Ease ease);

}  // namespace engine
