#include "engine/physics/press_dispatch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {

struct State {
    std::vector<std::pair<int, PressDispatch::Interceptor>> interceptors;
    int next = 1;
    Ref<Collider2D> pressed;
};

State& S() {
    static auto* s = new State();
    return *s;
}

// (has a renderer, layer value, order) of the renderer that shows the collider.
struct SortKey {
    bool has = false;
    int layer = 0;
    int order = 0;
    bool operator<(const SortKey& o) const {
        if (has != o.has) return !has;
        if (layer != o.layer) return layer < o.layer;
        return order < o.order;
    }
};

SortKey KeyOf(const Renderer* r) { return r ? SortKey{true, r->SortingLayerValue(), r->SortingOrder()} : SortKey{}; }

SortKey SortKeyOf(const Collider2D* c) {
    GameObject* go = c->GetGameObject();
    if (auto* r = go->GetComponent<Renderer>()) return KeyOf(r);
    SortKey best;
    for (Renderer* r : go->GetComponentsInChildren<Renderer>())
        if (r->IsDrawable() && best < KeyOf(r)) best = KeyOf(r);
    if (best.has) return best;
    for (Transform* t = go->GetTransform()->Parent(); t; t = t->Parent())
        if (auto* r = t->GetGameObject()->GetComponent<Renderer>()) return KeyOf(r);
    return {};
}

void Send(Collider2D* c, void (Behaviour::*message)()) {
    GameObject* go = c->GetGameObject();
    if (Rigidbody2D* rb = c->AttachedRigidbody()) go = rb->GetGameObject();
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* b : go->GetComponents<Behaviour>()) receivers.emplace_back(b);
    for (auto& ref : receivers)
        if (Behaviour* b = ref.Get(); b && b->IsActiveAndEnabled()) Lifecycle::Call([&] { (b->*message)(); });
}

// The line from the camera through a screen point. Under a perspective camera a point off the
// axis is seen at a place that depends on its depth, so the line is met in the plane of each
// collider (the z of its transform); under an orthographic camera looking along z every plane
// gives the same x, y.
class PointerRay {
public:
    PointerRay(const Camera& camera, const Vector2& screen)
        : origin_(camera.ScreenToWorldPoint({screen.x, screen.y, 0})),
          direction_(camera.ScreenToWorldPoint({screen.x, screen.y, 1}) - origin_),
          perspective_(!camera.Orthographic()) {}

    // Where the line crosses the plane at `z`; none when it runs along the plane, or when the
    // plane lies behind a perspective camera (the camera cannot see it).
    std::optional<Vector2> At(float z) const {
        if (std::fabs(direction_.z) < 1e-6f) return std::nullopt;
        float t = (z - origin_.z) / direction_.z;
        if (perspective_ && t <= 0) return std::nullopt;
        return Vector2(origin_.x + direction_.x * t, origin_.y + direction_.y * t);
    }

private:
    Vector3 origin_;
    Vector3 direction_;
    bool perspective_;
};

// The distinct z of the colliders in physics.
std::vector<float> ColliderPlanes() {
    std::vector<float> planes;
    for (const Collider2D* c : PhysicsWorld::Attached()) planes.push_back(c->GetTransform()->Position().z);
    std::sort(planes.begin(), planes.end());
    planes.erase(std::unique(planes.begin(), planes.end()), planes.end());
    return planes;
}

bool Intercepted(const PointerPress& press) {
    auto list = S().interceptors;  // an interceptor may add or remove interceptors
    for (auto& [id, fn] : list) {
        bool taken = false;
        Lifecycle::Call([&] { taken = fn(press); });
        if (taken) return true;
    }
    return false;
}

}  // namespace

int PressDispatch::AddInterceptor(Interceptor interceptor) {
    S().interceptors.emplace_back(S().next, std::move(interceptor));
    return S().next++;
}

void PressDispatch::RemoveInterceptor(int id) {
    std::erase_if(S().interceptors, [id](const auto& e) { return e.first == id; });
}

Collider2D* PressDispatch::HitTest(const Vector2& screenPosition) {
    Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    int mask = camera->CullingMask() & ~(1 << Physics2D::kIgnoreRaycastLayer);
    struct Candidate {
        Collider2D* collider;
        SortKey key;
        float depth;  // distance in front of the camera
    };
    auto above = [](const Candidate& a, const Candidate& b) {
        if (b.key < a.key) return true;
        if (a.key < b.key) return false;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.collider->Serial() > b.collider->Serial();
    };
    std::optional<Candidate> best;
    const PointerRay ray(*camera, screenPosition);
    for (float z : ColliderPlanes()) {
        std::optional<Vector2> at = ray.At(z);
        if (!at) continue;
        for (Collider2D* c : Physics2D::OverlapPointAll(*at, mask, z, z)) {
            Candidate cand{c, SortKeyOf(c), camera->WorldToViewportPoint(c->GetTransform()->Position()).z};
            if (!best || above(cand, *best)) best = cand;
        }
    }
    return best ? best->collider : nullptr;
}

Collider2D* PressDispatch::Pressed() { return S().pressed.Get(); }

void PressDispatch::Dispatch() {
    auto& s = S();
    Vector2 at(Input::MousePosition());
    if (Input::GetMouseButtonDown(0)) {
        s.pressed = nullptr;
        if (Intercepted({0, at})) return;
        if (Collider2D* hit = HitTest(at)) {
            s.pressed = hit;
            Send(hit, &Behaviour::OnMouseDown);
        }
    } else if (!Input::GetMouseButton(0)) {
        Collider2D* pressed = s.pressed.Get();
        s.pressed = nullptr;
        if (!pressed) return;
        Ref<Collider2D> ref(pressed);
        if (HitTest(at) == pressed) Send(pressed, &Behaviour::OnMouseUpAsButton);
        if (Collider2D* still = ref.Get()) Send(still, &Behaviour::OnMouseUp);
    } else if (Collider2D* pressed = s.pressed.Get()) {
        Send(pressed, &Behaviour::OnMouseDrag);
    }
}

void PressDispatch::Reset() {
    S().interceptors.clear();
    S().pressed = nullptr;
}

}  // namespace engine
