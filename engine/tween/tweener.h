#pragma once
// Internal: a tween of one value of type T (float, Vector2/3/4, Color) read and written through a
// getter and a setter. The transform, colour and float-property tweens and the virtual values
// are all tweeners with different accessors.
#include <cmath>
#include <functional>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/tween/tween_core.h"

namespace engine::detail {

inline float Magnitude(float v) { return std::fabs(v); }
inline float Magnitude(const Vector2& v) { return v.Magnitude(); }
inline float Magnitude(const Vector3& v) { return v.Magnitude(); }
inline float Magnitude(const Vector4& v) { return v.Magnitude(); }
inline float Magnitude(const Color& c) { return Vector4(c).Magnitude(); }

inline float Snap(float v) { return std::round(v); }
inline Vector2 Snap(const Vector2& v) { return {std::round(v.x), std::round(v.y)}; }
inline Vector3 Snap(const Vector3& v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
inline Vector4 Snap(const Vector4& v) { return {std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)}; }
inline Color Snap(const Color& c) { return c; }

template <class T>
class Tweener final : public TweenCore {
public:
    std::function<T()> getter;            // empty for a virtual value with a fixed start
    std::function<void(T)> setter;  // empty for a plain timer
    T start{};
    T end{};  // the given value (an offset while relative) until the start-up
    T change{};
    bool fixed_start = false;
    bool snapping = false;

    void Startup() override {
        if (!fixed_start && getter) start = getter();
        if (relative) end = start + end;
        relative = false;
        change = end - start;
        if (speed_based) duration = SpeedToDuration(Magnitude(change), duration);
    }

    void Apply(float e, int cycles) override {
        T value = start + change * (e + static_cast<float>(cycles));
        if (snapping) value = Snap(value);
        if (setter) setter(value);
    }

    bool MakeFrom(bool from_relative) override {
        if (startup_done) return false;
        const T current = fixed_start || !getter ? start : getter();
        start = from_relative || relative ? current + end : end;
        end = current;
        relative = false;
        fixed_start = true;
        if (setter) setter(snapping ? Snap(start) : start);
        return true;
    }
};

}  // namespace engine::detail
