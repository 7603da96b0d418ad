/*
 * Plays a press, a move along a path and a release as one sequence, switching the hand's clips to
 * match. DefineAnimation sets the clips for the first press, the end of the move switches to
 * lifting, and the constructor's hook presses again after a pass. The tween callbacks capture
 * this, so the sequence has to be killed before the object goes.
 */
#include "game/laboratory/tutorial/drag_n_drop.h"

#include "engine/tween/tweens.h"
#include "game/laboratory/tutorial/finger_utils.h"
#include "game/laboratory/tutorial/path_points.h"

namespace game {

using QLM_Tutorials::FingerAnimations;
using QLM_Tutorials::FingerUtils;

// The two-point form starts with a CatmullRom curve in Full3D; the setters can change that before
// the tweens are built.
DragNDrop::DragNDrop(const engine::Vector3& start_point, const engine::Vector3& end_point, float travel_duration)
    : DragNDrop(std::vector<engine::Vector3>{start_point, end_point}, travel_duration, engine::PathType::CatmullRom,
                engine::PathMode::Full3D) {}

DragNDrop::DragNDrop(engine::Transform* start, engine::Transform* end, float travel_duration,
                     engine::PathType path_type, engine::PathMode path_mode)
    : DragNDrop(QLM_Tutorials::PositionsOf({start, end}), travel_duration, path_type, path_mode) {}

DragNDrop::DragNDrop(const std::vector<engine::Transform*>& transforms, float travel_duration,
                     engine::PathType path_type, engine::PathMode path_mode)
    : DragNDrop(QLM_Tutorials::PositionsOf(transforms), travel_duration, path_type, path_mode) {}

DragNDrop::DragNDrop(std::vector<engine::Vector3> points, float travel_duration, engine::PathType path_type,
                     engine::PathMode path_mode)
    : wayPoints(std::move(points)), type(path_type), mode(path_mode) {
    duration = travel_duration;
    // The hand presses again at the end of every pass.
    onStepCompleteCallbacks.push_back([this] {
        // The hook runs long after construction, when the hand may be gone, so it is looked up on
        // each call.
        if (QLM_Tutorials::Finger* hand = finger.Get())
            hand->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, false);
    });
}

DragNDrop::~DragNDrop() { FingerUtils::KillAndClear(drag); }

void DragNDrop::Kill() { FingerUtils::KillAndClear(drag); }

void DragNDrop::Pause() {
    // The sequence and the hand's clip advance separately, so both have to be stopped: one through
    // the tween, the other through the skeleton's time scale.
    if (drag.IsActive()) drag.Pause();
    if (QLM_Tutorials::Finger* hand = finger.Get()) hand->Pause();
}

void DragNDrop::Complete() {
    // Kill ends the sequence without its completion callbacks, so they are started by hand on the
    // next line.
    Kill();
    StartCallbacks(onCompleteCallbacks);
}

void DragNDrop::DefineAnimation() {
    finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, false);
}

void DragNDrop::CreateTweens() {
    QLM_Tutorials::Finger* hand = finger.Get();
    engine::Transform* t = hand->GetTransform();
    if (!wayPoints.empty()) t->SetPosition(wayPoints.front());
    // The old sequence has to go before drag is overwritten below, or it would keep moving the
    // hand with no handle left here to stop it.
    Kill();

    // Wraps a callback list as a tween callback. The list is captured by reference, so callbacks
    // added after the tweens are built still run; this needs lists that live as long as the
    // sequence.
    auto run = [this](const QLM_Tutorials::TutorialCallbacks& list) { return [this, &list] { StartCallbacks(list); }; };
    // This tween has no setter and only fills the time of the Tap_Down clip. With a press of 0.5,
    // a duration of 2 and no speed-based timing, the move starts at 0.5 and the release at 2.5. A
    // clip length of 0 leaves its phase no time.
    engine::Tween press = engine::Tweens::Virtual(0, 1, FingerUtils::TAP_DOWN_ANIM_LENGTH, nullptr)
                              .OnStart(run(onStartCallbacks))
                              .OnUpdate(run(onUpdateCallbacks));
    engine::Tween move = QLM_Tutorials::PathFromStart(t, wayPoints, duration, type, mode)
                             .OnStart(run(onStartCallbacks))
                             .OnPause(run(onPauseCallbacks))
                             .OnUpdate(run(onUpdateCallbacks))
                             .OnWaypointChange(run(onWaypointChangeCallbacks))
                             .SetSpeedBased(speedBased)
                             .SetEase(ease)
                             .SetUpdate(unscaledTime)
                             .OnComplete([this] {
                                 // The lifting clip starts on arrival at the last point, so it
                                 // plays during the release phase below.
                                 if (QLM_Tutorials::Finger* h = finger.Get())
                                     h->SetAnimation(FingerAnimations::Tap_Up, FingerAnimations::Idle, false);
                             });
    engine::Tween release = engine::Tweens::Virtual(0, 1, FingerUtils::TAP_UP_ANIM_LENGTH, nullptr)
                                .OnUpdate(run(onUpdateCallbacks));
    // Loops are set on the whole sequence, so one pass is all three phases, while the chosen ease
    // shapes the move alone.
    drag = engine::Tweens::NewSequence()
               .Append(press)
               .Append(move)
               .Append(release)
               .OnStepComplete(run(onStepCompleteCallbacks))
               .SetLoops(loops, loopType)
               .SetEase(engine::Ease::Linear)  // the phases keep their own lengths
               .SetUpdate(unscaledTime)
               .OnComplete(run(onCompleteCallbacks))
               .SetLink(hand);
}

DragNDrop& DragNDrop::SetPathType(engine::PathType value) {
    type = value;
    return *this;
}

DragNDrop& DragNDrop::SetPathMode(engine::PathMode value) {
    mode = value;
    return *this;
}

}  // namespace game
