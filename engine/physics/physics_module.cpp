/*
 * Plugs physics into the engine: component types go to the type registry, two hooks go to the
 * frame loop and a locator goes to the pointer targets. From then on the loop drives press
 * dispatch and simulation as separate steps of the frame.
 */
#include "engine/physics/physics_module.h"

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/input/pointer_targets.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/press_dispatch.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"

namespace engine {

namespace {
// The centre of the object's collider (or of its first one below) on the screen.
std::optional<Vector2> ColliderCentre(GameObject* go) {
    // Components on the object itself win over those below it, and inactive or disabled ones are
    // passed over in both searches.
    Collider2D* c = nullptr;
    for (Collider2D* own : go->GetComponents<Collider2D>())
        if (!c && own->IsActiveAndEnabled()) c = own;
    if (!c)
        for (Collider2D* child : go->GetComponentsInChildren<Collider2D>())
            if (!c && child->IsActiveAndEnabled()) c = child;
    Camera* camera = Camera::Main();
    // Without a usable collider or a main camera there is no screen point to give.
    if (!c || !camera) return std::nullopt;
    return Vector2(camera->WorldToScreenPoint(c->GetBounds().center));
}
}  // namespace

void RegisterPhysicsModule() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Register<BoxCollider2D>("BoxCollider2D");
    TypeRegistry::Register<CircleCollider2D>("CircleCollider2D");
    TypeRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
    TypeRegistry::Register<Rigidbody2D>("Rigidbody2D");
    Loop::AddHook(FrameStep::WorldPresses, "physics", [] { PressDispatch::Dispatch(); });
    // Delta time is read inside the hook, so each step gets the current frame's value and not the
    // one at registration.
    Loop::AddHook(FrameStep::Simulation, "physics", [] { Physics2D::Simulate(Time::DeltaTime()); });
    PointerTargets::AddLocator(ColliderCentre);
}

}  // namespace engine
