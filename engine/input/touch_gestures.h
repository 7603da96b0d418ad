#pragma once
// The touch-gesture library: three events per finger, raised in the frame's input phase after
// the input state is updated, finger by finger in the order they went down:
//   OnTouchStart  the frame a finger goes down
//   OnTouchDown   every frame a finger is held, the first one included
//   OnTouchUp     the frame it is lifted
// A tap shorter than a frame raises start and up in the same frame, without a down.
// Handlers are actions: adding one twice calls it twice; Remove takes one copy away, and a
// handler removed while the event runs is not called any more.
#include <vector>

#include "engine/core/action.h"
#include "engine/core/vector.h"

namespace engine {

struct Gesture {
    int fingerIndex = 0;
    Vector2 position;       // screen pixels
    Vector2 startPosition;  // where the finger went down
    Vector2 deltaPosition;  // since the last frame
    float actionTime = 0;   // seconds since it went down (unscaled)

    // The touch point under the main camera, `z` world units in front of it; the screen point
    // itself (z = z) when there is no main camera.
    Vector3 GetTouchToWorldPoint(float z) const;
    // The touch point under the main camera at the depth of a world point.
    Vector3 GetTouchToWorldPoint(const Vector3& worldReference) const;
};

class GestureEvent {
public:
    using Handler = Action<const Gesture&>;
    void Add(const Handler& handler) { handlers_.push_back(handler); }
    void Remove(const Handler& handler);
    void Raise(const Gesture& gesture);
    int Count() const { return static_cast<int>(handlers_.size()); }
    void Clear() { handlers_.clear(); }

private:
    std::vector<Handler> handlers_;
    unsigned version_ = 0;  // bumped by Remove, so a running Raise sees removals
};

class TouchGestures {
public:
    static GestureEvent& OnTouchStart();
    static GestureEvent& OnTouchDown();
    static GestureEvent& OnTouchUp();

    // Raises this frame's events from the input state (the input phase calls it).
    static void Dispatch();
    // Drops every handler.
    static void Reset();
};

}  // namespace engine
