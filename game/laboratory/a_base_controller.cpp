/*
 * Turns the left mouse button into press, hold and release steps and provides the dragging helpers
 * for them. TakeObject picks what lies under the pointer, SetOffset records the grip, DragItem
 * follows the pointer and ReleseObject lets go.
 */
#include "game/laboratory/a_base_controller.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"

namespace game {

void ABaseController::Update() {
    mouseDrag_ = engine::Input::GetMouseButton(0);
    // Runs after mouseDrag_ is refreshed, so it sees this frame's button state.
    SUpdate();
    // Tested first because the button also counts as held in the frame it goes down; OnTouch
    // therefore starts one frame later.
    if (engine::Input::GetMouseButtonDown(0))
        OnTouchDown();
    else if (mouseDrag_)
        OnTouch();
    else if (engine::Input::GetMouseButtonUp(0))
        OnTouchUp();
}

engine::Vector2 ABaseController::PointerWorld() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return engine::Vector2::Zero;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::MousePosition());
    return {world.x, world.y};
}

void ABaseController::TakeObject(const Callback& OnSucceededAction) {
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint(PointerWorld());
    if (!hit) {
        _isDragable = false;
        return;
    }
    _takenObject = hit->GetGameObject();
    const engine::Vector3 at = hit->GetTransform()->Position();
    _oldPos = {at.x, at.y};
    if (OnSucceededAction) OnSucceededAction();
}

void ABaseController::ReleseObject(const Callback& OnSucceededAction) {
    if (!_takenObject) return;
    _isDragable = false;
    // The callback runs before the reference is cleared, so it can still use the taken object.
    if (OnSucceededAction) OnSucceededAction();
    _takenObject = nullptr;
}

void ABaseController::DragItem() {
    engine::GameObject* taken = _takenObject.Get();
    if (!taken) return;
    const engine::Vector2 p = PointerWorld();
    taken->GetTransform()->SetPosition({p.x + _offset.x, p.y + _offset.y, 0});
}

void ABaseController::SetOffset() {
    engine::GameObject* taken = _takenObject.Get();
    if (!taken) return;
    const engine::Vector2 p = PointerWorld();
    const engine::Vector3 at = taken->GetTransform()->Position();
    // Keeps the grip point: with the object at x 5 and the pointer at 3 the offset is 2, and
    // moving the pointer to 4 makes DragItem place the object at 6.
    _offset = {at.x - p.x, at.y - p.y};
}

}  // namespace game
