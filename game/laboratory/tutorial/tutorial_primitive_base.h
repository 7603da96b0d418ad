#pragma once
// One gesture the hand shows: its callbacks, loops, timing and the hand it plays on. A gesture
// places the hand, chooses its clips (DefineAnimation) and builds the tween that times one
// showing (CreateTweens); every start or restart goes through Play. A gesture without a hand (no
// hand template could be read) plays nothing.
//
// The gestures' fluent setters come from TutorialPrimitive<Self>, which returns the gesture's own
// type so that calls chain: `Tap(p, false).SetLoops(3).OnComplete(cb)`. A value setter takes
// effect at the next Play; a callback appended to a list is seen the next time that list runs.
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_types.h"
#include "game/laboratory/tutorial/finger.h"

namespace game::QLM_Tutorials {

using TutorialCallback = std::function<void()>;
using TutorialCallbacks = std::vector<TutorialCallback>;

// What a gesture gives its one tween (a sequence for DragNDrop): the callbacks, loops, ease,
// delay, time and speed settings. Pause callbacks are not part of it.
struct TweenParams {
    engine::TweenCallback onStart, onUpdate, onStepComplete, onComplete;
    engine::WaypointCallback onWaypointChange;
    int loops = 1;
    engine::LoopType loopType = engine::LoopType::Restart;
    engine::Ease ease = engine::Ease::Linear;
    bool unscaledTime = false;
    float delay = 0;
    bool speedBased = false;

    template <class T>
    T& ApplyTo(T& tween) const {
        tween.OnStart(onStart)
            .OnUpdate(onUpdate)
            .OnStepComplete(onStepComplete)
            .OnWaypointChange(onWaypointChange)
            .OnComplete(onComplete)
            .SetLoops(loops, loopType)
            .SetEase(ease)
            .SetUpdate(unscaledTime)
            .SetDelay(delay)
            .SetSpeedBased(speedBased);
        return tween;
    }
};

class TutorialPrimitiveBase {
public:
    virtual ~TutorialPrimitiveBase() = default;
    TutorialPrimitiveBase() = default;
    TutorialPrimitiveBase(const TutorialPrimitiveBase&) = delete;
    TutorialPrimitiveBase& operator=(const TutorialPrimitiveBase&) = delete;

    // Ends the gesture's tween without its completion callbacks.
    virtual void Kill() = 0;
    virtual void Pause() = 0;
    // Kills it, then runs the completion callbacks once.
    virtual void Complete() = 0;
    virtual void DefineAnimation() {}
    virtual void CreateTweens() {}
    TutorialPrimitiveBase& SetEase(engine::Ease value);

    // Shows the hand, sets its clips, builds the tween.
    void Play();
    void SetFinger(Finger* value) { finger = value; }
    TweenParams tParams();
    // Runs every callback of the list, in order; an exception stops the rest of the list.
    static void StartCallbacks(const TutorialCallbacks& list);

    TutorialPrimitiveBase& OnStart(TutorialCallback cb);
    TutorialPrimitiveBase& OnComplete(TutorialCallback cb);
    TutorialPrimitiveBase& OnPause(TutorialCallback cb);
    TutorialPrimitiveBase& OnStepComplete(TutorialCallback cb);
    TutorialPrimitiveBase& OnUpdate(TutorialCallback cb);
    TutorialPrimitiveBase& OnWayPointChange(TutorialCallback cb);
    TutorialPrimitiveBase& SetDelay(float seconds);
    TutorialPrimitiveBase& SetLoops(int cycles, engine::LoopType type = engine::LoopType::Restart);
    TutorialPrimitiveBase& SetSpeedBase();
    TutorialPrimitiveBase& SetUpdate(bool unscaled);

    TutorialCallbacks onStartCallbacks;
    TutorialCallbacks onCompleteCallbacks;
    TutorialCallbacks onStepCompleteCallbacks;
    TutorialCallbacks onPauseCallbacks;
    TutorialCallbacks onUpdateCallbacks;
    TutorialCallbacks onWaypointChangeCallbacks;
    // −1 loops without end.
    int loops = 1;
    engine::LoopType loopType = engine::LoopType::Restart;
    float duration = 1;
    float delay = 0;
    engine::Ease ease = engine::Ease::Linear;
    bool speedBased = false;
    bool unscaledTime = false;
    engine::Ref<Finger> finger;
};

// The setters again, typed as the gesture `Self`.
template <class Self>
class TutorialPrimitive : public TutorialPrimitiveBase {
public:
    Self& OnStart(TutorialCallback cb) { return Typed(TutorialPrimitiveBase::OnStart(std::move(cb))); }
    Self& OnComplete(TutorialCallback cb) { return Typed(TutorialPrimitiveBase::OnComplete(std::move(cb))); }
    Self& OnPause(TutorialCallback cb) { return Typed(TutorialPrimitiveBase::OnPause(std::move(cb))); }
    Self& OnStepComplete(TutorialCallback cb) { return Typed(TutorialPrimitiveBase::OnStepComplete(std::move(cb))); }
    Self& OnUpdate(TutorialCallback cb) { return Typed(TutorialPrimitiveBase::OnUpdate(std::move(cb))); }
    Self& OnWayPointChange(TutorialCallback cb) {
        return Typed(TutorialPrimitiveBase::OnWayPointChange(std::move(cb)));
    }
    Self& SetDelay(float seconds) { return Typed(TutorialPrimitiveBase::SetDelay(seconds)); }
    Self& SetLoops(int cycles, engine::LoopType type = engine::LoopType::Restart) {
        return Typed(TutorialPrimitiveBase::SetLoops(cycles, type));
    }
    Self& SetSpeedBase() { return Typed(TutorialPrimitiveBase::SetSpeedBase()); }
    Self& SetUpdate(bool unscaled) { return Typed(TutorialPrimitiveBase::SetUpdate(unscaled)); }
    Self& SetEase(engine::Ease value) { return Typed(TutorialPrimitiveBase::SetEase(value)); }

private:
    static Self& Typed(TutorialPrimitiveBase& base) { return static_cast<Self&>(base); }
};

}  // namespace game::QLM_Tutorials
