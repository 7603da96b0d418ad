/*
 * Follows the primary pointer through press, hold and release and turns its positions into drag
 * movement. Update refreshes the buttons and positions, adds this frame's step to the running
 * sums, hands over to SUpdate, and clears everything after a release. The delta and collider
 * queries read the two optional positions, so they give zero or null once a drag is over.
 */
#include "game/minigames/finder/base_scene_controller.h"

#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"

namespace game {

engine::Vector2 BaseSceneController::ScreenToWorld(const engine::Vector2& screen) {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the pixel position is passed on unchanged as the world position.
    if (!camera) return screen;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y};
}

void BaseSceneController::Update() {
    mouseDown = engine::Input::GetMouseButtonDown(0);
    mouseDrag = engine::Input::GetMouseButton(0);
    mouseUp = engine::Input::GetMouseButtonUp(0);
    const engine::Vector3 pointer = engine::Input::MousePosition();
    // The press sets the current position first, so the block below copies it into the previous
    // one and the first step is zero instead of a jump.
    if (mouseDown) currMouseScreenPos = engine::Vector2{pointer.x, pointer.y};
    if (mouseDrag || mouseDown) {
        prevMouseScreenPos = currMouseScreenPos;
        currMouseScreenPos = engine::Vector2{pointer.x, pointer.y};
        const engine::Vector2 world = GetMouseDeltaWorld();
        const engine::Vector2 screen = GetMouseDeltaScreen();
        // The vector sums hold the net shift, the float sums the path length: 3 right and then 3
        // left leaves 0 and 6.
        dragDeltaVectorWorld += world;
        dragDeltaVectorScreen += screen;
        dragDeltaWorld += world.Magnitude();
        dragDeltaScreen += screen.Magnitude();
    }
    SUpdate();
    if (mouseUp) {
        prevMouseScreenPos.reset();
        currMouseScreenPos.reset();
        dragDeltaVectorWorld = dragDeltaVectorScreen = {};
        dragDeltaWorld = dragDeltaScreen = 0;
    }
}

engine::Vector2 BaseSceneController::GetMouseDeltaWorld() const {
    if (!prevMouseScreenPos || !currMouseScreenPos) return {};
    return ScreenToWorld(*currMouseScreenPos) - ScreenToWorld(*prevMouseScreenPos);
}

engine::Vector2 BaseSceneController::GetMouseDeltaScreen() const {
    if (!prevMouseScreenPos || !currMouseScreenPos) return {};
    return *currMouseScreenPos - *prevMouseScreenPos;
}

engine::Collider2D* BaseSceneController::TouchedColliderWorld() const {
    if (!currMouseScreenPos) return nullptr;
    return engine::Physics2D::OverlapPoint(ScreenToWorld(*currMouseScreenPos));
}

engine::Collider2D* BaseSceneController::TouchedColliderScreen() const {
    if (!currMouseScreenPos) return nullptr;
    return engine::Physics2D::OverlapPoint(*currMouseScreenPos);
}

bool BaseSceneController::IsTouchingColliderWorld(const engine::Collider2D* collider) const {
    return collider && TouchedColliderWorld() == collider;
}

bool BaseSceneController::IsTouchingColliderScreen(const engine::Collider2D* collider) const {
    return collider && TouchedColliderScreen() == collider;
}

}  // namespace game
