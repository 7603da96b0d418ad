#pragma once
// The press callbacks of 2D colliders (OnMouseDown, OnMouseDrag, OnMouseUp, OnMouseUpAsButton),
// driven by the primary pointer in the frame's input phase, after the input state and the
// gestures are updated:
//   - the frame the pointer goes down, the interceptors are asked first (the UI event system
//     registers one, so a press on the UI never reaches the world); when none takes the press,
//     the top-most collider under the main camera at that point is pressed: OnMouseDown;
//   - every later frame it is held: OnMouseDrag on the pressed collider;
//   - the first frame it is not held: OnMouseUpAsButton when the pointer is still over that
//     collider, then OnMouseUp.
// A press and a release inside one frame give OnMouseDown in that frame and the release the
// next. The messages go to the enabled behaviours of the collider's object (or of its rigid
// body's object). Colliders on the "Ignore Raycast" layer (2) are never pressed.
//
// The pointer's ray from the main camera is met in the plane of each collider (the z of its
// transform), so a press lands on what the player sees under a perspective camera too.
//
// Top-most: the collider whose renderer draws last (its object's renderer, else the top-most
// renderer of its children, else an ancestor's); colliders without any come below those with
// one; then the one nearer the camera; then the one created later.
#include <functional>

#include "engine/core/object.h"
#include "engine/core/vector.h"

namespace engine {

class Collider2D;

struct PointerPress {
    int pointerId = 0;
    Vector2 screenPosition;
};

class PressDispatch {
public:
    // True from an interceptor takes the press. Asked in the order they were added.
    using Interceptor = std::function<bool(const PointerPress&)>;
    static int AddInterceptor(Interceptor interceptor);
    static void RemoveInterceptor(int id);

    // The collider a press at a screen point would reach; null when none (or no main camera).
    static Collider2D* HitTest(const Vector2& screenPosition);
    // The collider being pressed now; null when none.
    static Collider2D* Pressed();

    // The input phase's step.
    static void Dispatch();
    // Forgets the pressed collider and the interceptors.
    static void Reset();
};

}  // namespace engine
