/*
 * Builds tweens and controls them in groups. A factory first checks the duration and, where there
 * is one, the target; it then has the shared TweenManager create the tween, fills in its fields
 * and returns a handle, or an empty handle when a check fails. Plain values travel through getter
 * and setter closures held by a Tweener, while paths, rotations and vibrations are given the
 * transform itself and their parameters. Group calls walk the manager's top-level tweens with a
 * filter and an action, and the settings live in that same manager.
 */
#include "engine/tween/tweens.h"

#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "engine/tween/handle_access.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/rotation_tween.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/tweener.h"
#include "engine/tween/vibration_tween.h"

namespace engine {

using detail::HandleAccess;
using detail::TweenCore;
using detail::TweenManager;
using detail::Tweener;

namespace {

TweenManager& M() { return TweenManager::Get(); }

Tween Handle(TweenCore* t) { return HandleAccess::Make<Tween>(t); }

// A tween is made only for a finite duration and, where it needs one, a target.
bool Acceptable(float duration, bool has_target = true) {
    // Tested before the target, so a call with both faults logs the duration alone. A negative
    // duration passes here and is raised to zero in NewTween.
    if (!std::isfinite(duration)) {
        M().Error("A tween's duration must be a finite number of seconds (got " + std::to_string(duration) +
                  "); no tween was made");
        return false;
    }
    if (!has_target) {
        M().Error("A tween needs a target; no tween was made");
        return false;
    }
    return true;
}

// A new tween of type T writing `subject` (null for virtual values).
template <class T>
T* NewTween(const Object* subject, float duration) {
    // The manager creates the tween, and the raw pointer is used just long enough to fill in
    // fields. Callers get a handle, never this pointer.
    T* t = M().Create<T>();
    t->Drive(subject);
    // A duration of -2 becomes 0. NaN would also fail the comparison and become 0, which is why
    // Acceptable has to run first if the error is to be logged.
    t->duration = duration > 0.0f ? duration : 0.0f;
    return t;
}

// Takes over both closures, either of which may be empty. The start value is not read here: a
// caller that wants a fixed one sets `start` and `fixed_start` on the result before handing it
// out.
template <class T>
Tweener<T>* NewTweener(Object* target, float duration, std::function<T()> getter, std::function<void(T)> setter,
                       const T& to) {
    auto* t = NewTween<Tweener<T>>(target, duration);
    t->getter = std::move(getter);
    t->setter = std::move(setter);
    t->end = to;
    return t;
}

// The transform values a tweener can drive, chosen at compile time so each step is a direct call.
enum class Channel { Position, LocalPosition, LocalScale };

// The discarded branches are not compiled into an instance. LocalScale is the final else in both
// Read and Write, so a new Channel value needs its own branch in each or it will act on the scale.
template <Channel C>
Vector3 Read(const Transform* t) {
    if constexpr (C == Channel::Position) return t->Position();
    else if constexpr (C == Channel::LocalPosition) return t->LocalPosition();
    else return t->LocalScale();
}

template <Channel C>
void Write(Transform* t, const Vector3& v) {
    if constexpr (C == Channel::Position) t->SetPosition(v);
    else if constexpr (C == Channel::LocalPosition) t->SetLocalPosition(v);
    else t->SetLocalScale(v);
}

// The closures keep the raw transform pointer and do not test it. They rely on the null check at
// the top and on `t` also being passed as the tween's subject, which ties the tween's life to the
// transform.
template <Channel C>
Tween VectorTween(Transform* t, const Vector3& to, float duration, bool snapping) {
    if (!Acceptable(duration, t != nullptr)) return {};
    auto* tw = NewTweener<Vector3>(t, duration, [t] { return Read<C>(t); }, [t](Vector3 v) { Write<C>(t, v); }, to);
    tw->snapping = snapping;
    return Handle(tw);
}

// One axis; the other two keep whatever value they have at each step.
template <Channel C>
Tween AxisTween(Transform* t, int axis, float to, float duration, bool snapping) {
    if (!Acceptable(duration, t != nullptr)) return {};
    // `axis` indexes the vector directly and is not range-checked, so callers must pass 0, 1 or 2.
    auto* tw = NewTweener<float>(
        t, duration, [t, axis] { return Read<C>(t)[axis]; },
        [t, axis](float v) {
            // The whole vector is read again at each write, so tweens on different axes can run
            // together. With the position at (1, 5, 2), an x step to 3 writes (3, 5, 2) and keeps
            // a y that another tween has just set.
            Vector3 p = Read<C>(t);
            p[axis] = v;
            Write<C>(t, p);
        },
        to);
    tw->snapping = snapping;
    return Handle(tw);
}

// Serves both Path and LocalPath, which differ in the `local` flag alone. The waypoints and the
// resolution are stored as given; the checks here cover just the duration and the transform.
Tween PathMove(Transform* t, bool local, std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode,
               int resolution) {
    if (!Acceptable(duration, t != nullptr)) return {};
    auto* p = NewTween<detail::PathTween>(t, duration);
    p->transform = t;
    p->local = local;
    p->waypoints = std::move(waypoints);
    p->type = type;
    p->mode = mode;
    p->resolution = resolution;
    return Handle(p);
}

// No angle is worked out at this point. The Euler degrees are stored in `given` as the caller
// wrote them, together with the mode that says how they are to be taken.
Tween Rotation(Transform* t, bool local, const Vector3& to, float duration, RotateMode mode) {
    if (!Acceptable(duration, t != nullptr)) return {};
    auto* r = NewTween<detail::RotationTween>(t, duration);
    r->transform = t;
    r->local = local;
    r->mode = mode;
    r->given = to;
    return Handle(r);
}

// Bundles what punches and shakes have in common. The callers fill it by position, so the field
// order is part of the contract: swapping `elasticity` and `randomness`, both floats, would still
// compile and give wrong motion.
struct VibrationSpec {
    detail::TransformChannel channel;
    bool shake;
    // The full first swing of a punch, or the per-axis size of a shake's jolts.
    Vector3 strength;
    int vibrato;
    // Used by punches: how far each backward swing goes compared with a forward one, clamped to 0
    // … 1 when the keys are built. Shakes pass 0.
    float elasticity;
    // Used by shakes, in degrees, clamped to 0 … 180 when the keys are built. Punches pass 0.
    float randomness;
    bool snapping;
    // Read for shakes alone. The swings of a punch shrink whatever this says.
    bool fade_out;
};

// Copies the parameters without building any motion. The start value and the offsets are worked
// out in VibrationTween::Startup, so the fields must all be set before that runs.
Tween Vibration(Transform* t, float duration, const VibrationSpec& shape) {
    if (!Acceptable(duration, t != nullptr)) return {};
    auto* v = NewTween<detail::VibrationTween>(t, duration);
    v->transform = t;
    v->channel = shape.channel;
    v->shake = shape.shake;
    v->strength = shape.strength;
    v->vibrato = shape.vibrato;
    v->elasticity = shape.elasticity;
    v->randomness = shape.randomness;
    v->snapping = shape.snapping;
    v->fade_out = shape.fade_out;
    return Handle(v);
}

// The switch has no default, so a compiler can warn when a new property is left out. The return
// after it covers a value outside the listed ones.
const char* PropertyName(FloatProperty p) {
    switch (p) {
        case FloatProperty::Alpha: return "alpha";
        case FloatProperty::Intensity: return "intensity";
        case FloatProperty::FillAmount: return "fill amount";
        case FloatProperty::OrthographicSize: return "orthographic size";
        case FloatProperty::Value: return "value";
        case FloatProperty::AnchoredPositionX: return "anchored x";
        case FloatProperty::AnchoredPositionY: return "anchored y";
    }
    return "property";
}

// `target` must not be null, since it is called at once. Callers put Acceptable to the left of
// this in an || chain, so a null target never gets here.
bool HasProperty(IFloatTarget* target, FloatProperty p) {
    if (target->HasTweenFloat(p)) return true;
    M().Error(std::string("The tween target has no ") + PropertyName(p) + "; no tween was made");
    return false;
}

// An unset id matches nothing, not even a tween that has no id of its own. Without the IsSet test,
// a group call with an empty id could reach tweens it was not meant for.
bool Matches(const TweenCore* t, const TweenId& id) {
    const TweenId* own = t->Id();
    return own && id.IsSet() && *own == id;
}

// A tween belongs to an object in two ways: it drives the object, or the object was given as its
// id. A null object matches nothing, so a group call with null returns 0 and leaves the tweens
// alone.
bool Matches(const TweenCore* t, Object* target) {
    if (!target) return false;
    return t->target == target->Id() || Matches(t, TweenId(target));
}

// Runs `f` on every top-level tween `select` accepts; returns how many.
template <class Select, class F>
int ForEachMatching(Select&& select, F&& f) {
    // Each tween is tested just before its action runs, not in a separate pass, so an action can
    // change whether a later tween still matches. The count is of actions run, whether or not they
    // had an effect.
    int n = 0;
    M().ForEachTopLevel([&](TweenCore* t) {
        if (!select(t)) return;
        f(t);
        ++n;
    });
    return n;
}

// With `paused` true this gathers tweens whose `playing` is false, and the reverse otherwise.
// Completed tweens are left out of both lists, since one that has finished but is still alive
// would otherwise pass for a paused one.
std::vector<Tween> Collect(bool paused) {
    std::vector<Tween> out;
    M().ForEachTopLevel([&](TweenCore* t) {
        if (t->complete) return;
        if (t->playing != paused) out.push_back(Handle(t));
    });
    return out;
}

}  // namespace

// --- Settings.

void Tweens::Init(bool recycle, bool safe_mode, LogBehaviour log) {
    // Sets three settings and leaves the capacity, the default ease and the default auto-kill as
    // they are.
    M().SetRecycling(recycle);
    M().safe_mode = safe_mode;
    M().log_behaviour = log;
}
void Tweens::SetCapacity(int tweens, int sequences) { M().SetCapacity(tweens, sequences); }
int Tweens::TweenCapacity() { return M().TweenCapacity(); }
int Tweens::SequenceCapacity() { return M().SequenceCapacity(); }
void Tweens::SetRecycling(bool recycle) { M().SetRecycling(recycle); }
bool Tweens::Recycling() { return M().Recycling(); }
void Tweens::SetSafeMode(bool safe_mode) { M().safe_mode = safe_mode; }
bool Tweens::SafeMode() { return M().safe_mode; }
void Tweens::SetLogBehaviour(LogBehaviour log) { M().log_behaviour = log; }
LogBehaviour Tweens::GetLogBehaviour() { return M().log_behaviour; }
void Tweens::SetDefaultEase(Ease ease) { M().default_ease = ease; }
Ease Tweens::DefaultEase() { return M().default_ease; }
void Tweens::SetDefaultAutoKill(bool auto_kill) { M().default_auto_kill = auto_kill; }

// --- Transforms.

Tween Tweens::Move(Transform* t, const Vector3& to, float d, bool snap) { return VectorTween<Channel::Position>(t, to, d, snap); }
// The axis number is an index into the vector: 0 for x, 1 for y, 2 for z. The same numbers are
// used by the local move and scale variants below.
Tween Tweens::MoveX(Transform* t, float to, float d, bool snap) { return AxisTween<Channel::Position>(t, 0, to, d, snap); }
Tween Tweens::MoveY(Transform* t, float to, float d, bool snap) { return AxisTween<Channel::Position>(t, 1, to, d, snap); }
Tween Tweens::MoveZ(Transform* t, float to, float d, bool snap) { return AxisTween<Channel::Position>(t, 2, to, d, snap); }
Tween Tweens::LocalMove(Transform* t, const Vector3& to, float d, bool snap) {
    return VectorTween<Channel::LocalPosition>(t, to, d, snap);
}
Tween Tweens::LocalMoveX(Transform* t, float to, float d, bool snap) {
    return AxisTween<Channel::LocalPosition>(t, 0, to, d, snap);
}
Tween Tweens::LocalMoveY(Transform* t, float to, float d, bool snap) {
    return AxisTween<Channel::LocalPosition>(t, 1, to, d, snap);
}
Tween Tweens::LocalMoveZ(Transform* t, float to, float d, bool snap) {
    return AxisTween<Channel::LocalPosition>(t, 2, to, d, snap);
}

Tween Tweens::Path(Transform* t, std::vector<Vector3> waypoints, float d, PathType type, PathMode mode, int resolution) {
    // The list arrives by value and is moved on, so a caller passing a temporary pays for no copy
    // on the way to the tween.
    return PathMove(t, false, std::move(waypoints), d, type, mode, resolution);
}
Tween Tweens::LocalPath(Transform* t, std::vector<Vector3> waypoints, float d, PathType type, PathMode mode,
                        int resolution) {
    return PathMove(t, true, std::move(waypoints), d, type, mode, resolution);
}

Tween Tweens::Scale(Transform* t, const Vector3& to, float d) { return VectorTween<Channel::LocalScale>(t, to, d, false); }
// One number for all axes: 2 tweens the scale to (2, 2, 2).
Tween Tweens::Scale(Transform* t, float to, float d) { return Scale(t, Vector3(to, to, to), d); }
Tween Tweens::ScaleX(Transform* t, float to, float d) { return AxisTween<Channel::LocalScale>(t, 0, to, d, false); }
Tween Tweens::ScaleY(Transform* t, float to, float d) { return AxisTween<Channel::LocalScale>(t, 1, to, d, false); }
Tween Tweens::ScaleZ(Transform* t, float to, float d) { return AxisTween<Channel::LocalScale>(t, 2, to, d, false); }

// World and local rotation share one builder; the second argument is the `local` flag.
Tween Tweens::Rotate(Transform* t, const Vector3& to, float d, RotateMode mode) { return Rotation(t, false, to, d, mode); }
Tween Tweens::LocalRotate(Transform* t, const Vector3& to, float d, RotateMode mode) {
    return Rotation(t, true, to, d, mode);
}

Tween Tweens::PunchPosition(Transform* t, const Vector3& punch, float d, int vibrato, float elasticity, bool snapping) {
    // The order here follows VibrationSpec: channel, shake, strength, vibrato, elasticity,
    // randomness, snapping, fade_out. The 0 and the final true fill fields that a punch does not
    // read.
    return Vibration(t, d, {detail::TransformChannel::LocalPosition, false, punch, vibrato, elasticity, 0, snapping, true});
}
Tween Tweens::PunchScale(Transform* t, const Vector3& punch, float d, int vibrato, float elasticity) {
    return Vibration(t, d, {detail::TransformChannel::LocalScale, false, punch, vibrato, elasticity, 0, false, true});
}
Tween Tweens::PunchRotation(Transform* t, const Vector3& punch, float d, int vibrato, float elasticity) {
    return Vibration(t, d, {detail::TransformChannel::LocalRotation, false, punch, vibrato, elasticity, 0, false, true});
}
Tween Tweens::ShakePosition(Transform* t, float d, const Vector3& strength, int vibrato, float randomness, bool snapping,
                            bool fade_out) {
    return Vibration(t, d, {detail::TransformChannel::LocalPosition, true, strength, vibrato, 0, randomness, snapping,
                            fade_out});
}
Tween Tweens::ShakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool snapping,
                            bool fade_out) {
    // A strength of 0.5 becomes (0.5, 0.5, 0.5). The axes still differ in motion, because each is
    // scaled by its own part of the random direction.
    return ShakePosition(t, d, Vector3(strength, strength, strength), vibrato, randomness, snapping, fade_out);
}
Tween Tweens::ShakeRotation(Transform* t, float d, const Vector3& strength, int vibrato, float randomness, bool fade_out) {
    return Vibration(t, d, {detail::TransformChannel::LocalRotation, true, strength, vibrato, 0, randomness, false,
                            fade_out});
}
Tween Tweens::ShakeScale(Transform* t, float d, const Vector3& strength, int vibrato, float randomness, bool fade_out) {
    return Vibration(t, d, {detail::TransformChannel::LocalScale, true, strength, vibrato, 0, randomness, false, fade_out});
}

// --- Components.

Tween Tweens::Color(IColorTarget* target, const engine::Color& to, float d) {
    if (!Acceptable(d, target != nullptr)) return {};
    // The cast goes from the interface across to the Object side of the same instance. A target
    // that is not an Object gives null, and the tween is then made without a subject, like a
    // virtual value, so the caller must keep that target alive.
    return Handle(NewTweener<engine::Color>(
        dynamic_cast<Object*>(target), d, [target] { return target->GetTweenColor(); },
        [target](engine::Color c) { target->SetTweenColor(c); }, to));
}

Tween Tweens::FadeColor(IColorTarget* target, float to, float d) {
    if (!Acceptable(d, target != nullptr)) return {};
    return Handle(NewTweener<float>(
        dynamic_cast<Object*>(target), d, [target] { return target->GetTweenColor().a; },
        [target](float a) {
            // The current colour is read again at each step and just its alpha replaced, so a
            // change made to red, green or blue while the fade runs is kept.
            engine::Color c = target->GetTweenColor();
            c.a = a;
            target->SetTweenColor(c);
        },
        to));
}

Tween Tweens::Float(IFloatTarget* target, FloatProperty p, float to, float d) {
    // The order matters: HasProperty calls the target, so the null check has to come first. Each
    // failed check logs its own error, and no tween has been created by then.
    if (!Acceptable(d, target != nullptr) || !HasProperty(target, p)) return {};
    return Handle(NewTweener<float>(
        dynamic_cast<Object*>(target), d, [target, p] { return target->GetTweenFloat(p); },
        [target, p](float v) { target->SetTweenFloat(p, v); }, to));
}

Tween Tweens::FillAmount(IFloatTarget* image, float to, float d) { return Float(image, FloatProperty::FillAmount, to, d); }
Tween Tweens::Intensity(IFloatTarget* light, float to, float d) { return Float(light, FloatProperty::Intensity, to, d); }
Tween Tweens::OrthoSize(IFloatTarget* camera, float to, float d) {
    return Float(camera, FloatProperty::OrthographicSize, to, d);
}

Tween Tweens::SliderValue(IFloatTarget* slider, float to, float d, bool snapping) {
    Tween t = Float(slider, FloatProperty::Value, to, d);
    // Core gives null for the empty handle of a refused call, and then there is nothing to set.
    // The static_cast holds because Float makes a Tweener<float>; if Float ever built another
    // type, this and the two anchor variants below would have to change with it.
    if (auto* tw = static_cast<Tweener<float>*>(HandleAccess::Core(t))) tw->snapping = snapping;
    return t;
}

Tween Tweens::AnchorPos(IFloatTarget* rect, const Vector2& to, float d, bool snapping) {
    // Both properties are checked before anything is created, so a target with just one of them
    // gets no tween. The chain stops at the first one missing, and that is the one logged.
    if (!Acceptable(d, rect != nullptr) || !HasProperty(rect, FloatProperty::AnchoredPositionX) ||
        !HasProperty(rect, FloatProperty::AnchoredPositionY))
        return {};
    auto* tw = NewTweener<Vector2>(
        dynamic_cast<Object*>(rect), d,
        [rect] {
            return Vector2(rect->GetTweenFloat(FloatProperty::AnchoredPositionX),
                           rect->GetTweenFloat(FloatProperty::AnchoredPositionY));
        },
        [rect](Vector2 v) {
            // The pair is written in two calls, x first. The target briefly holds the new x with
            // the old y, which matters if its setter reacts at once.
            rect->SetTweenFloat(FloatProperty::AnchoredPositionX, v.x);
            rect->SetTweenFloat(FloatProperty::AnchoredPositionY, v.y);
        },
        to);
    tw->snapping = snapping;
    return Handle(tw);
}

Tween Tweens::AnchorPosX(IFloatTarget* rect, float to, float d, bool snapping) {
    // Drives x alone, so it can run beside a tween of y on the same target.
    Tween t = Float(rect, FloatProperty::AnchoredPositionX, to, d);
    if (auto* tw = static_cast<Tweener<float>*>(HandleAccess::Core(t))) tw->snapping = snapping;
    return t;
}

Tween Tweens::AnchorPosY(IFloatTarget* rect, float to, float d, bool snapping) {
    Tween t = Float(rect, FloatProperty::AnchoredPositionY, to, d);
    if (auto* tw = static_cast<Tweener<float>*>(HandleAccess::Core(t))) tw->snapping = snapping;
    return t;
}

// --- Virtual values.

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float d) {
    if (!Acceptable(d)) return {};
    // With no subject, no object's destruction ends this tween by itself. Whatever the closures
    // capture must outlive it, unless the caller gives it a target or a link.
    return Handle(NewTweener<float>(nullptr, d, std::move(getter), std::move(setter), to));
}

Tween Tweens::To(std::function<int()> getter, std::function<void(int)> setter, int to, float d) {
    if (!Acceptable(d)) return {};
    std::function<float()> get;
    // Wrapped just when there is something to call. A lambda around an empty function would make
    // `get` look set, and calling it would throw std::bad_function_call; the setter below is
    // guarded for the same reason.
    if (getter) get = [g = std::move(getter)] { return static_cast<float>(g()); };
    std::function<void(float)> set;
    // The tween runs on floats and the rounding comes last, so a step of 4.6 reaches the setter as
    // 5.
    if (setter) set = [s = std::move(setter)](float v) { s(Mathf::RoundToInt(v)); };
    // A float holds whole numbers exactly up to 16,777,216. Beyond that some values shift:
    // 16,777,217 becomes 16,777,216.
    return Handle(NewTweener<float>(nullptr, d, std::move(get), std::move(set), static_cast<float>(to)));
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& to, float d) {
    if (!Acceptable(d)) return {};
    return Handle(NewTweener<Vector2>(nullptr, d, std::move(getter), std::move(setter), to));
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& to, float d) {
    if (!Acceptable(d)) return {};
    return Handle(NewTweener<Vector3>(nullptr, d, std::move(getter), std::move(setter), to));
}

Tween Tweens::To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                 const engine::Color& to, float d) {
    if (!Acceptable(d)) return {};
    return Handle(NewTweener<engine::Color>(nullptr, d, std::move(getter), std::move(setter), to));
}

Tween Tweens::Virtual(float from, float to, float d, std::function<void(float)> on_value) {
    if (!Acceptable(d)) return {};
    // There is no getter to supply a start, so `start` is set by hand and `fixed_start` marks it
    // as given. The two belong together: Virtual(10, 20, …) begins at 10 whatever the caller's own
    // value is.
    auto* tw = NewTweener<float>(nullptr, d, {}, std::move(on_value), to);
    tw->start = from;
    tw->fixed_start = true;
    return Handle(tw);
}

Tween Tweens::Virtual(const Vector3& from, const Vector3& to, float d, std::function<void(Vector3)> on_value) {
    if (!Acceptable(d)) return {};
    auto* tw = NewTweener<Vector3>(nullptr, d, {}, std::move(on_value), to);
    tw->start = from;
    tw->fixed_start = true;
    return Handle(tw);
}

Tween Tweens::DelayedCall(float delay, TweenCallback action, bool ignore_time_scale) {
    if (!Acceptable(delay)) return {};
    // A timer made from a tween that goes from 0 to 0 with nothing to read or write; the delay is
    // its duration. A negative delay counts as zero.
    auto* tw = NewTweener<float>(nullptr, delay, {}, {}, 0.0f);
    tw->fixed_start = true;
    tw->ease = Ease::Linear;
    tw->unscaled = ignore_time_scale;
    // The action runs as the completion callback, so killing the tween before it completes drops
    // the call. An empty action leaves a bare timer.
    if (action) tw->Extras().on_complete = std::move(action);
    return Handle(tw);
}

// There is no duration or target to check, so unlike the other factories this one has no refusal
// path.
Sequence Tweens::NewSequence() { return HandleAccess::Make<Sequence>(M().Create<detail::SequenceCore>()); }

// --- Global and grouped control.

int Tweens::KillAll(bool complete) {
    // Selects without looking at state, so paused and completed tweens that are still alive are
    // killed and counted too.
    return ForEachMatching([](TweenCore*) { return true; }, [complete](TweenCore* t) { t->Kill(complete); });
}

std::vector<Tween> Tweens::PauseAll() {
    std::vector<Tween> paused;
    M().ForEachTopLevel([&](TweenCore* t) {
        if (!t->IsPlaying()) return;
        t->Pause();
        // Tested again after Pause, because the tween may be dead or playing once more by then.
        // The list holds just those that really stayed paused, so passing it to Play resumes them
        // and leaves alone tweens that were paused earlier.
        if (!t->killed && !t->playing) paused.push_back(Handle(t));
    });
    return paused;
}

int Tweens::PlayAll() {
    // Completed tweens are passed over and not counted; Restart is the call that takes them in.
    return ForEachMatching([](TweenCore* t) { return !t->playing && !t->complete; }, [](TweenCore* t) { t->Play(); });
}

int Tweens::Play(const std::vector<Tween>& tweens) {
    TweenManager::Scope scope;
    int n = 0;
    for (const Tween& h : tweens) {
        TweenCore* t = HandleAccess::Core(h);
        // Skips dead handles, tweens inside a sequence, whose timing belongs to the parent, and
        // those already playing or complete. None of these are counted, so the result can be less
        // than the size of the list.
        if (!t || t->parent || t->playing || t->complete) continue;
        t->Play();
        ++n;
    }
    return n;
}

int Tweens::CompleteAll() {
    // A tween with a negative loop count is left running and is not counted, here and in the two
    // grouped versions below.
    return ForEachMatching([](TweenCore* t) { return !t->complete && t->loops >= 0; },
                           [](TweenCore* t) { t->Complete(); });
}

std::vector<Tween> Tweens::PausedTweens() { return Collect(true); }
std::vector<Tween> Tweens::PlayingTweens() { return Collect(false); }

int Tweens::Kill(const TweenId& id, bool complete) {
    return ForEachMatching([&](TweenCore* t) { return Matches(t, id); }, [complete](TweenCore* t) { t->Kill(complete); });
}
int Tweens::Pause(const TweenId& id) {
    return ForEachMatching([&](TweenCore* t) { return Matches(t, id) && t->IsPlaying(); },
                           [](TweenCore* t) { t->Pause(); });
}
int Tweens::Play(const TweenId& id) {
    return ForEachMatching([&](TweenCore* t) { return Matches(t, id) && !t->playing && !t->complete; },
                           [](TweenCore* t) { t->Play(); });
}
int Tweens::Complete(const TweenId& id) {
    return ForEachMatching([&](TweenCore* t) { return Matches(t, id) && !t->complete && t->loops >= 0; },
                           [](TweenCore* t) { t->Complete(); });
}
int Tweens::Restart(const TweenId& id) {
    // No state filter: paused and completed tweens start again too, as long as they are still
    // alive.
    return ForEachMatching([&](TweenCore* t) { return Matches(t, id); }, [](TweenCore* t) { t->Restart(true); });
}

int Tweens::Kill(Object* target, bool complete) {
    return ForEachMatching([&](TweenCore* t) { return Matches(t, target); },
                           [complete](TweenCore* t) { t->Kill(complete); });
}
int Tweens::Pause(Object* target) {
    return ForEachMatching([&](TweenCore* t) { return Matches(t, target) && t->IsPlaying(); },
                           [](TweenCore* t) { t->Pause(); });
}
int Tweens::Play(Object* target) {
    return ForEachMatching([&](TweenCore* t) { return Matches(t, target) && !t->playing && !t->complete; },
                           [](TweenCore* t) { t->Play(); });
}
int Tweens::Complete(Object* target) {
    return ForEachMatching([&](TweenCore* t) { return Matches(t, target) && !t->complete && t->loops >= 0; },
                           [](TweenCore* t) { t->Complete(); });
}
int Tweens::Restart(Object* target) {
    return ForEachMatching([&](TweenCore* t) { return Matches(t, target); }, [](TweenCore* t) { t->Restart(true); });
}

bool Tweens::IsTweening(const TweenId& id, bool only_playing) {
    // The empty action turns the walk into a plain count. Unless `only_playing` is set, a paused
    // tween, or a completed one not yet killed, also gives true.
    return ForEachMatching([&](TweenCore* t) { return Matches(t, id) && (!only_playing || t->IsPlaying()); },
                           [](TweenCore*) {}) > 0;
}
bool Tweens::IsTweening(Object* target, bool only_playing) {
    return ForEachMatching([&](TweenCore* t) { return Matches(t, target) && (!only_playing || t->IsPlaying()); },
                           [](TweenCore*) {}) > 0;
}

int Tweens::TotalPlaying() {
    return ForEachMatching([](TweenCore* t) { return t->IsPlaying(); }, [](TweenCore*) {});
}
int Tweens::TotalActive() {
    // Counts top-level tweens, so a sequence holding three tweens adds one, not four.
    return ForEachMatching([](TweenCore*) { return true; }, [](TweenCore*) {});
}

// Both clocks are passed on because tweens may differ: those marked `unscaled`, such as a delayed
// call that ignores the time scale, run on real time.
void Tweens::Update(float delta, float unscaled_delta) { M().Update(delta, unscaled_delta); }
void Tweens::Reset() { M().Reset(); }

}  // namespace engine
