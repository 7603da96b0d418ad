/*
 * Turns the frame's touches into calls on three process-wide handler lists, and converts a
 * gesture's screen point to world space through the main camera. Dispatch reads the state that
 * Input::ProcessEvents left behind, so it has to run after it in the frame. Raising an event walks
 * a snapshot of the handlers, which lets a handler add or remove others without upsetting the
 * loop.
 */
#include "engine/input/touch_gestures.h"

#include <algorithm>

#include "engine/core/lifecycle.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace engine {

Vector3 Gesture::GetTouchToWorldPoint(float z) const {
    Camera* camera = Camera::Main();
    Vector3 screen(position.x, position.y, z);
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

Vector3 Gesture::GetTouchToWorldPoint(const Vector3& worldReference) const {
    Camera* camera = Camera::Main();
    if (!camera) return Vector3(position.x, position.y, worldReference.z);
    // The screen point's z is the depth in front of the camera, which is just what the other
    // overload takes.
    return GetTouchToWorldPoint(camera->WorldToScreenPoint(worldReference).z);
}

void GestureEvent::Remove(const Handler& handler) {
    // The last copy goes, as with a multicast delegate.
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
        if (*it == handler) {
            // The base of a reverse iterator lies one past its element, so it is advanced first to
            // erase the matching handler and not its neighbour.
            handlers_.erase(std::next(it).base());
            ++version_;
            return;
        }
    }
}

void GestureEvent::Raise(const Gesture& gesture) {
    // A handler added during the call is not in the snapshot and first runs at the next Raise.
    // Comparing versions spares the search through the list as long as nothing has been removed.
    std::vector<Handler> snapshot = handlers_;
    unsigned version = version_;
    for (const Handler& h : snapshot) {
        // Skip handlers removed by an earlier one in this very call.
        if (version != version_ && std::find(handlers_.begin(), handlers_.end(), h) == handlers_.end()) continue;
        Lifecycle::Call([&] { h(gesture); });
    }
}

namespace {
GestureEvent& Start() {
    static auto* e = new GestureEvent();
    return *e;
}
GestureEvent& Down() {
    static auto* e = new GestureEvent();
    return *e;
}
GestureEvent& Up() {
    static auto* e = new GestureEvent();
    return *e;
}
}  // namespace

GestureEvent& TouchGestures::OnTouchStart() { return Start(); }
GestureEvent& TouchGestures::OnTouchDown() { return Down(); }
GestureEvent& TouchGestures::OnTouchUp() { return Up(); }

void TouchGestures::Dispatch() {
    std::vector<Touch> touches = Input::Touches();  // handlers may queue input; this frame's state stays
    for (const Touch& t : touches) {
        Gesture g;
        g.fingerIndex = t.fingerId;
        g.position = t.position;
        g.startPosition = t.startPosition;
        g.deltaPosition = t.deltaPosition;
        g.actionTime = Time::UnscaledTime() - t.startTime;
        if (t.wentDown) Start().Raise(g);
        if (t.held) Down().Raise(g);
        if (t.wentUp) Up().Raise(g);
    }
}

void TouchGestures::Reset() {
    Start().Clear();
    Down().Clear();
    Up().Clear();
}

}  // namespace engine
