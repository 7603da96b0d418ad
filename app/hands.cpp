/*
 * Lays gestures out as lists of input events, one list for each coming frame, and hands the front
 * list to the frame driver when that frame is due. The gesture methods only queue; the driver sees
 * an event when Deliver reaches its list. Offsets count from the list the next Deliver takes, so
 * gestures queued together share frames.
 */
#include "hands.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_targets.h"
#include "engine/render/camera.h"
#include "frame_driver.h"

namespace app {

using namespace engine;

InputEvent PointerEvent(InputEventType type, Vector2 at) { return {type, 0, at, KeyCode::None}; }

void Hands::At(size_t offset, const InputEvent& event) {
    // Gaps are filled with empty lists that still take a frame each: offset 11 on an empty
    // schedule makes 12 lists.
    if (schedule_.size() <= offset) schedule_.resize(offset + 1);
    schedule_[offset].push_back(event);
}

int Hands::Tap(Vector2 at) {
    At(0, PointerEvent(InputEventType::PointerMove, at));
    At(0, PointerEvent(InputEventType::PointerDown, at));
    At(1, PointerEvent(InputEventType::PointerUp, at));
    return 2;
}

int Hands::Drag(Vector2 from, Vector2 to) {
    At(0, PointerEvent(InputEventType::PointerMove, from));
    At(0, PointerEvent(InputEventType::PointerDown, from));
    // The tenth move lands on `to` itself, and the release follows in list 11, which makes 12
    // frames in all.
    for (int i = 1; i <= kDragFrames; ++i)
        At(static_cast<size_t>(i),
           PointerEvent(InputEventType::PointerMove, Vector2::Lerp(from, to, static_cast<float>(i) / kDragFrames)));
    At(kDragFrames + 1, PointerEvent(InputEventType::PointerUp, to));
    return kDragFrames + 2;
}

void Hands::Press(Vector2 at) {
    At(0, PointerEvent(InputEventType::PointerMove, at));
    At(0, PointerEvent(InputEventType::PointerDown, at));
}

void Hands::Move(Vector2 to) { At(0, PointerEvent(InputEventType::PointerMove, to)); }

void Hands::Release(Vector2 at) {
    At(0, PointerEvent(InputEventType::PointerMove, at));
    At(0, PointerEvent(InputEventType::PointerUp, at));
}

void Hands::Deliver(FrameDriver& driver) {
    if (schedule_.empty()) return;
    for (const InputEvent& e : schedule_.front()) driver.Deliver(e);
    schedule_.pop_front();
}

std::optional<Vector2> PressPointOf(GameObject* go, bool or_position) {
    if (!go) return std::nullopt;
    // The pressable point wins even when `or_position` is set.
    if (auto at = PointerTargets::ScreenPointOf(go)) return at;
    Camera* camera = Camera::Main();
    if (or_position && camera) return Vector2(camera->WorldToScreenPoint(go->GetTransform()->Position()));
    return std::nullopt;
}

}  // namespace app
