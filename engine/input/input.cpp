/*
 * Turns a queue of raw pointer and key events into state that holds still for a frame. Queued
 * events show to readers only once ProcessEvents has drained the queue, passed the events one by
 * one to Apply and then worked out movement and phases from the result. The getters all read one
 * process-wide state, and the mouse button getters are a view of the touch with finger id 0.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <set>

#include "engine/core/exception.h"
#include "engine/core/time.h"

namespace engine {

namespace {

struct State {
    std::vector<InputEvent> queue;
    std::vector<Touch> touches;  // held ones and those that ended this frame
    Vector2 primary_position;
    Vector2 primary_last_frame;
    Vector2 primary_delta;
    std::set<KeyCode> held, down, up;
};

// Allocated once and never freed, so it can still be used while other static objects are destroyed
// at exit.
State& S() {
    static auto* s = new State();
    return *s;
}

// The result points into the touches vector, so it goes stale as soon as an entry is added or
// erased.
Touch* Find(int id) {
    for (auto& t : S().touches)
        if (t.fingerId == id && !t.wentUp) return &t;
    // A pointer that went up earlier this frame and comes down again reuses its entry.
    for (auto& t : S().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

void Apply(const InputEvent& e) {
    auto& s = S();
    // This comes before any touch is looked up, so a mouse that hovers with no button held still
    // moves the primary position.
    if (e.pointerId == 0 && (e.type == InputEventType::PointerDown || e.type == InputEventType::PointerMove ||
                             e.type == InputEventType::PointerUp || e.type == InputEventType::PointerCancel))
        s.primary_position = e.position;
    switch (e.type) {
        case InputEventType::PointerDown: {
            Touch* t = Find(e.pointerId);
            if (t && t->held) {
                t->position = e.position;  // a second down of a held pointer is a move
                break;
            }
            // An entry that went up earlier in the frame keeps its wentUp flag when it is reused,
            // so up and down in one frame are both reported, while the start position and time
            // begin anew.
            if (!t) {
                s.touches.push_back({});
                t = &s.touches.back();
                t->fingerId = e.pointerId;
            }
            t->position = e.position;
            t->startPosition = e.position;
            t->startTime = Time::UnscaledTime();
            t->wentDown = true;
            t->held = true;
            break;
        }
        case InputEventType::PointerMove:
            if (Touch* t = Find(e.pointerId); t && t->held) t->position = e.position;
            break;
        case InputEventType::PointerUp:
        case InputEventType::PointerCancel:
            // A release of a pointer that is not held leaves the touches alone, so a second up or
            // a cancel after an up is not reported twice.
            if (Touch* t = Find(e.pointerId); t && t->held) {
                t->position = e.position;
                t->held = false;
                t->wentUp = true;
                // Set here already, because ProcessEvents gives every other lifted touch the phase
                // Ended and leaves this one as it is.
                if (e.type == InputEventType::PointerCancel) t->phase = TouchPhase::Canceled;
            }
            break;
        case InputEventType::KeyDown:
            // Repeated downs of a key that is still held do not count as new presses.
            if (!s.held.count(e.key)) s.down.insert(e.key);
            s.held.insert(e.key);
            break;
        case InputEventType::KeyUp:
            // Erase returns how many keys it removed, so an up without an earlier down is ignored.
            // A key pressed and released in one frame ends up in both down and up, but not in
            // held.
            if (s.held.erase(e.key)) s.up.insert(e.key);
            break;
    }
}

const Touch* Primary() {
    for (auto& t : S().touches)
        if (t.fingerId == 0) return &t;
    return nullptr;
}

}  // namespace

void Input::Queue(const InputEvent& event) { S().queue.push_back(event); }

void Input::QueuePointerDown(Vector2 position, int pointerId) {
    Queue({InputEventType::PointerDown, pointerId, position, KeyCode::None});
}
void Input::QueuePointerMove(Vector2 position, int pointerId) {
    Queue({InputEventType::PointerMove, pointerId, position, KeyCode::None});
}
void Input::QueuePointerUp(Vector2 position, int pointerId) {
    Queue({InputEventType::PointerUp, pointerId, position, KeyCode::None});
}
void Input::QueueKeyDown(KeyCode key) { Queue({InputEventType::KeyDown, 0, {}, key}); }
void Input::QueueKeyUp(KeyCode key) { Queue({InputEventType::KeyUp, 0, {}, key}); }

void Input::ProcessEvents() {
    auto& s = S();
    // Last frame's ended touches leave; this frame's flags start clear.
    std::erase_if(s.touches, [](const Touch& t) { return !t.held; });
    // Entry i belongs to touch i: ended touches have already been erased, and Apply only appends,
    // so the survivors keep their places.
    std::vector<Vector2> before;
    for (auto& t : s.touches) {
        t.wentDown = t.wentUp = false;
        before.push_back(t.position);
    }
    s.down.clear();
    s.up.clear();
    // The queue is emptied before anything is applied, so events queued from here on wait for the
    // next call.
    std::vector<InputEvent> events;
    events.swap(s.queue);
    for (const auto& e : events) Apply(e);
    for (size_t i = 0; i < s.touches.size(); ++i) {
        Touch& t = s.touches[i];
        // Only the net movement counts: a held touch at x 100 that moves to 130 and then to 120
        // gets a delta of 20. A touch that went down this frame gets zero, even if its entry
        // already existed.
        t.deltaPosition = i < before.size() && !t.wentDown ? t.position - before[i] : Vector2::Zero;
        if (t.phase == TouchPhase::Canceled && t.wentUp) continue;
        if (t.wentUp)
            t.phase = TouchPhase::Ended;
        else if (t.wentDown)
            t.phase = TouchPhase::Began;
        else
            t.phase = t.deltaPosition == Vector2::Zero ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    // The position at the end of one call is the base for the next, so the delta spans exactly one
    // call.
    s.primary_delta = s.primary_position - s.primary_last_frame;
    s.primary_last_frame = s.primary_position;
}

bool Input::GetMouseButtonDown(int button) {
    const Touch* t = button == 0 ? Primary() : nullptr;
    return t && t->wentDown;
}

bool Input::GetMouseButton(int button) {
    const Touch* t = button == 0 ? Primary() : nullptr;
    return t && t->held;
}

bool Input::GetMouseButtonUp(int button) {
    const Touch* t = button == 0 ? Primary() : nullptr;
    return t && t->wentUp;
}

Vector3 Input::MousePosition() { return Vector3(S().primary_position); }

Vector2 Input::MouseDelta() { return S().primary_delta; }

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) throw ArgumentException("Index out of bounds.", "index");
    return S().touches[static_cast<size_t>(index)];
}

// This is the live list, which the next ProcessEvents or Reset changes; take a copy before running
// code that may call either.
const std::vector<Touch>& Input::Touches() { return S().touches; }

bool Input::GetKeyDown(KeyCode key) { return S().down.count(key) > 0; }
bool Input::GetKey(KeyCode key) { return S().held.count(key) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().up.count(key) > 0; }
// Besides the keys only pointer 0 counts; a second finger on its own does not.
bool Input::AnyKey() { return !S().held.empty() || (Primary() && Primary()->held); }
bool Input::AnyKeyDown() { return !S().down.empty() || (Primary() && Primary()->wentDown); }

// Held keys are forgotten too, so an up that arrives later for one of them reports nothing.
void Input::Reset() { S() = State(); }

}  // namespace engine
