/*
 * Holds the settings and callback lists of a gesture and starts it on its hand. The setters only
 * store values or append callbacks; Play then runs the overrides that pick the clip and build the
 * tween, and tParams bundles the stored state for that tween.
 */
#include "game/laboratory/tutorial/tutorial_primitive_base.h"

namespace game::QLM_Tutorials {

void TutorialPrimitiveBase::Play() {
    Finger* hand = finger.Get();
    // The overrides below use the hand without checking it, so they rely on this early return.
    if (!hand) return;
    hand->Show();
    // Clips come before tweens: Swipe, for example, picks here the clip that its CreateTweens
    // sets.
    DefineAnimation();
    CreateTweens();
}

// The callbacks read the lists when they run, so a callback appended later is seen.
TweenParams TutorialPrimitiveBase::tParams() {
    TweenParams p;
    // These lambdas hold a plain this pointer, so the tween must be killed before the gesture is
    // destroyed, as the SingleTweenPrimitive destructor does.
    p.onStart = [this] { StartCallbacks(onStartCallbacks); };
    p.onUpdate = [this] { StartCallbacks(onUpdateCallbacks); };
    p.onStepComplete = [this] { StartCallbacks(onStepCompleteCallbacks); };
    p.onWaypointChange = [this](int) { StartCallbacks(onWaypointChangeCallbacks); };
    p.onComplete = [this] { StartCallbacks(onCompleteCallbacks); };
    // Values from here on are copied, so a later setter call does not reach a tween already built.
    p.loops = loops;
    p.loopType = loopType;
    p.ease = ease;
    p.unscaledTime = unscaledTime;
    p.delay = delay;
    p.speedBased = speedBased;
    return p;
}

void TutorialPrimitiveBase::StartCallbacks(const TutorialCallbacks& list) {
    // By index: a callback may append to the list it runs from.
    for (size_t i = 0; i < list.size(); ++i) {
        // The callback is copied because an append may reallocate the list and destroy the
        // function while it runs.
        TutorialCallback cb = list[i];
        // Calling an empty std::function would throw, so empty entries are skipped.
        if (cb) cb();
    }
}

TutorialPrimitiveBase& TutorialPrimitiveBase::OnStart(TutorialCallback cb) {
    onStartCallbacks.push_back(std::move(cb));
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::OnComplete(TutorialCallback cb) {
    onCompleteCallbacks.push_back(std::move(cb));
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::OnPause(TutorialCallback cb) {
    onPauseCallbacks.push_back(std::move(cb));
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::OnStepComplete(TutorialCallback cb) {
    onStepCompleteCallbacks.push_back(std::move(cb));
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::OnUpdate(TutorialCallback cb) {
    // Follow appends to this same list, so update callbacks and parent following run in the order
    // they were added.
    onUpdateCallbacks.push_back(std::move(cb));
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::OnWayPointChange(TutorialCallback cb) {
    onWaypointChangeCallbacks.push_back(std::move(cb));
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::SetDelay(float seconds) {
    delay = seconds;
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::SetLoops(int cycles, engine::LoopType type) {
    loops = cycles;
    loopType = type;
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::SetSpeedBase() {
    speedBased = true;
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::SetEase(engine::Ease value) {
    ease = value;
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::SetUpdate(bool unscaled) {
    unscaledTime = unscaled;
    return *this;
}

}  // namespace game::QLM_Tutorials
