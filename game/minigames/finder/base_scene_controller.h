#pragma once
// A small pointer-tracking base of scene controllers: this frame's button state of the primary
// pointer, its positions while held and the summed movement of the current drag, in pixels and in
// world units of the main camera. The search frame replaces its per-frame step, so in the field
// games the tracking does not run.
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/data/reflect.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

class BaseSceneController : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor&) override {}
    void Update() override;

    // Called once a frame by the tracking step, between tracking and the release's reset.
    virtual void SUpdate() {}

    // The 2D collider under the current position in the world (screen point through the main
    // camera), and under the raw screen position; null without a position.
    engine::Collider2D* TouchedColliderWorld() const;
    engine::Collider2D* TouchedColliderScreen() const;
    bool IsTouchingColliderWorld(const engine::Collider2D* collider) const;
    bool IsTouchingColliderScreen(const engine::Collider2D* collider) const;

    std::optional<engine::Vector2> prevMouseScreenPos;
    std::optional<engine::Vector2> currMouseScreenPos;
    engine::Vector2 dragDeltaVectorWorld;
    engine::Vector2 dragDeltaVectorScreen;
    float dragDeltaWorld = 0;
    float dragDeltaScreen = 0;
    bool mouseDown = false;
    bool mouseDrag = false;
    bool mouseUp = false;
    // Slots for a dragged object; nothing in the game sets them.
    engine::Ref<engine::GameObject> draggableObject;
    engine::Vector3 draggableStartPosition;

protected:
    // Current minus previous position, in world units and in pixels; zero while either is absent.
    engine::Vector2 GetMouseDeltaWorld() const;
    engine::Vector2 GetMouseDeltaScreen() const;
    // The main camera's world point of a screen position (z 0).
    static engine::Vector2 ScreenToWorld(const engine::Vector2& screen);
};

}  // namespace game
