#pragma once
// Pointer, touch and key state, one frame at a time. Back ends (the SDL window, the headless
// runner, tests) queue events; the frame's input phase applies them in order and sets this
// frame's flags. Positions are screen pixels from the lower-left corner.
//
// Pointer 0 is the primary pointer: the mouse's left button on a desktop, the first finger on a
// phone; the mouse counts as one touch. A press and a release inside one frame set both the
// went-down and the went-up flag of that frame, and the pointer is not held at its end.
#include <vector>

#include "engine/core/vector.h"
#include "engine/input/key_code.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the last frame
    Vector2 startPosition;  // where it went down
    TouchPhase phase = TouchPhase::Began;
    float startTime = 0;    // unscaled time it went down
    bool wentDown = false;  // this frame
    bool wentUp = false;    // this frame
    bool held = false;      // at the end of this frame
};

enum class InputEventType { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp };

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    int pointerId = 0;
    Vector2 position;
    KeyCode key = KeyCode::None;
};

class Input {
public:
    // --- event queue (back ends) ---
    static void Queue(const InputEvent& event);
    static void QueuePointerDown(Vector2 position, int pointerId = 0);
    static void QueuePointerMove(Vector2 position, int pointerId = 0);
    static void QueuePointerUp(Vector2 position, int pointerId = 0);
    static void QueueKeyDown(KeyCode key);
    static void QueueKeyUp(KeyCode key);
    // Applies the queued events (the frame's input phase).
    static void ProcessEvents();

    // --- primary pointer (button 0; other buttons are never pressed here) ---
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();
    // Movement of the primary pointer since the last frame.
    static Vector2 MouseDelta();

    // --- touches: held pointers and those that went up this frame, in the order they went down ---
    static int TouchCount();
    // Throws for an index out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    // --- keys ---
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();

    // Forgets every state and queued event (tests, scene resets by the runner).
    static void Reset();
};

}  // namespace engine
