#pragma once
// A player's hands: pointer and key events laid out over the coming frames, handed to the frame
// driver one frame at a time. Script lines and the test players share them, so a tap or a drag is
// the same gesture whoever makes it.
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/vector.h"
#include "engine/input/input.h"

namespace engine {
class GameObject;
}

namespace app {

class FrameDriver;

class Hands {
public:
    static constexpr int kDragFrames = 10;  // moves between the press and the release of a drag

    // Input for the frame `offset` frames after the coming one.
    void At(size_t offset, const engine::InputEvent& event);
    // Each returns the frames the gesture takes.
    int Tap(engine::Vector2 at);
    int Drag(engine::Vector2 from, engine::Vector2 to);
    void Press(engine::Vector2 at);
    void Move(engine::Vector2 to);
    void Release(engine::Vector2 at);

    bool Busy() const { return !schedule_.empty(); }
    // Hands the coming frame its events.
    void Deliver(FrameDriver& driver);

private:
    std::deque<std::vector<engine::InputEvent>> schedule_;
};

engine::InputEvent PointerEvent(engine::InputEventType type, engine::Vector2 at);

// Where the object can be pressed (its collider or UI rectangle); with `or_position`, an object
// that cannot be pressed gives where it is on the main camera's screen.
std::optional<engine::Vector2> PressPointOf(engine::GameObject* go, bool or_position);

}  // namespace app
