#pragma once
// The tweening library: moves, path moves, scales, rotations, punches, shakes, colours, fades,
// component values, virtual values, delayed calls and sequences, with global and grouped
// control. Every factory returns a handle to a tween that plays at once (from the next tween
// update, in creation order, in the frame's tween phase) with the library's default ease
// (OutQuad unless changed).
//
// A tween dies, silently and without a single callback, when its target (the transform or
// component it drives, or the object given to SetTarget) or its owner (SetLink) is destroyed.
// A duration that is NaN or infinite is refused: the error is logged and an inactive handle
// returned. The framework's own timing never uses this library, so KillAll cannot cut a fade.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_targets.h"

namespace engine {

class Object;
class Transform;

class Tweens {
public:
    // --- Settings.
    // The start-up settings; the game's are no recycling, safe mode, verbose log.
    static void Init(bool recycle = false, bool safe_mode = true, LogBehaviour log = LogBehaviour::Default);
    // Room made ready for this many tweens and sequences; more are always accepted.
    static void SetCapacity(int tweens, int sequences);
    static int TweenCapacity();
    static int SequenceCapacity();
    // Recycling reuses the storage of killed tweens; handles stay safe either way.
    static void SetRecycling(bool recycle);
    static bool Recycling();
    // Safe mode kills the tweens of destroyed targets silently; without it a warning is logged
    // (the tween dies either way: it never touches a destroyed object).
    static void SetSafeMode(bool safe_mode);
    static bool SafeMode();
    static void SetLogBehaviour(LogBehaviour log);
    static LogBehaviour GetLogBehaviour();
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();
    static void SetDefaultAutoKill(bool auto_kill);

    // --- Transforms (world or local; `snapping` rounds to whole units).
    static Tween Move(Transform* t, const Vector3& to, float duration, bool snapping = false);
    static Tween MoveX(Transform* t, float to, float duration, bool snapping = false);
    static Tween MoveY(Transform* t, float to, float duration, bool snapping = false);
    static Tween MoveZ(Transform* t, float to, float duration, bool snapping = false);
    static Tween LocalMove(Transform* t, const Vector3& to, float duration, bool snapping = false);
    static Tween LocalMoveX(Transform* t, float to, float duration, bool snapping = false);
    static Tween LocalMoveY(Transform* t, float to, float duration, bool snapping = false);
    static Tween LocalMoveZ(Transform* t, float to, float duration, bool snapping = false);
    // From where the transform is through `waypoints`; `resolution` measures curved segments.
    static Tween Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                      PathMode mode = PathMode::Full3D, int resolution = 10);
    static Tween LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                           PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);
    // Local scale.
    static Tween Scale(Transform* t, const Vector3& to, float duration);
    static Tween Scale(Transform* t, float to, float duration);
    static Tween ScaleX(Transform* t, float to, float duration);
    static Tween ScaleY(Transform* t, float to, float duration);
    static Tween ScaleZ(Transform* t, float to, float duration);
    // Euler degrees; the Add modes add them to the rotation instead of turning to them.
    static Tween Rotate(Transform* t, const Vector3& to, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* t, const Vector3& to, float duration, RotateMode mode = RotateMode::Fast);
    // Out by `punch` and back with shrinking swings, ending where it started.
    static Tween PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f, bool snapping = false);
    static Tween PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    // Random jolts up to `strength` on each axis, ending where it started; `randomness` in
    // degrees (0 … 180) spreads the directions.
    static Tween ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fade_out = true);
    static Tween ShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fade_out = true);
    static Tween ShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool fade_out = true);
    static Tween ShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                            float randomness = 90.0f, bool fade_out = true);

    // --- Components, through their tween target interfaces (tween_targets.h).
    static Tween Color(IColorTarget* target, const engine::Color& to, float duration);
    // Alpha of a colour target, or the Alpha property of a float target (a canvas group).
    template <class T>
    static Tween Fade(T* target, float to, float duration) {
        if constexpr (std::is_convertible_v<T*, IColorTarget*>) {
            return FadeColor(static_cast<IColorTarget*>(target), to, duration);
        } else {
            static_assert(std::is_convertible_v<T*, IFloatTarget*>, "Fade needs a colour or float tween target");
            return Float(static_cast<IFloatTarget*>(target), FloatProperty::Alpha, to, duration);
        }
    }
    static Tween Float(IFloatTarget* target, FloatProperty property, float to, float duration);
    static Tween FillAmount(IFloatTarget* image, float to, float duration);
    static Tween Intensity(IFloatTarget* light, float to, float duration);
    static Tween OrthoSize(IFloatTarget* camera, float to, float duration);
    static Tween SliderValue(IFloatTarget* slider, float to, float duration, bool snapping = false);
    static Tween AnchorPos(IFloatTarget* rect, const Vector2& to, float duration, bool snapping = false);
    static Tween AnchorPosX(IFloatTarget* rect, float to, float duration, bool snapping = false);
    static Tween AnchorPosY(IFloatTarget* rect, float to, float duration, bool snapping = false);

    // --- Virtual values: read and written through a getter and a setter. The type of `to`
    // picks the overload: an int `to` tweens whole numbers (rounded half to even).
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Tween To(std::function<int()> getter, std::function<void(int)> setter, int to, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& to,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& to,
                    float duration);
    static Tween To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                    const engine::Color& to, float duration);
    // From a fixed value to another, handing each step to `on_value` (may be empty: a timer).
    static Tween Virtual(float from, float to, float duration, std::function<void(float)> on_value);
    static Tween Virtual(const Vector3& from, const Vector3& to, float duration, std::function<void(Vector3)> on_value);
    // Calls `action` after `delay` seconds (real seconds when `ignore_time_scale`). A zero
    // delay calls it on the next tween update.
    static Tween DelayedCall(float delay, TweenCallback action, bool ignore_time_scale = false);
    // An empty sequence, playing; add to it before the next tween update.
    static Sequence NewSequence();

    // --- Global and grouped control (top-level tweens, in creation order). Counts returned.
    static int KillAll(bool complete = false);
    // Pauses every playing tween; returns those it paused.
    static std::vector<Tween> PauseAll();
    static int PlayAll();
    // Plays each tween of the list that is still alive, in list order.
    static int Play(const std::vector<Tween>& tweens);
    static int CompleteAll();
    // Every tween paused now, whoever paused it.
    static std::vector<Tween> PausedTweens();
    static std::vector<Tween> PlayingTweens();
    // By id (int, text or object) ...
    static int Kill(const TweenId& id, bool complete = false);
    static int Pause(const TweenId& id);
    static int Play(const TweenId& id);
    static int Complete(const TweenId& id);
    static int Restart(const TweenId& id);
    // ... or by target: the tweens whose target, or whose id, is `target`.
    static int Kill(Object* target, bool complete = false);
    static int Pause(Object* target);
    static int Play(Object* target);
    static int Complete(Object* target);
    static int Restart(Object* target);
    static bool IsTweening(const TweenId& id, bool only_playing = false);
    static bool IsTweening(Object* target, bool only_playing = false);
    static int TotalPlaying();
    static int TotalActive();

    // --- Frame step. The frame loop calls this in its tween phase (RegisterTweenModule).
    static void Update(float delta, float unscaled_delta);
    // Frees every tween without callbacks and restores the default settings.
    static void Reset();

private:
    static Tween FadeColor(IColorTarget* target, float to, float duration);
};

}  // namespace engine
