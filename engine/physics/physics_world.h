#pragma once
// Internal to engine/physics: the Box2D world behind the colliders and bodies, the trigger pairs
// and the transform sync. Nothing outside this folder includes it.
#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/vector.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// Where a collider's fixtures live.
struct ColliderBinding {
    b2Body* body = nullptr;      // the body its fixtures are on
    b2Body* own_body = nullptr;  // its own static body when it has no rigid body
    Ref<Rigidbody2D> rigidbody;
    std::vector<b2Fixture*> fixtures;
    float frame[6] = {};     // its frame (origin, x and y axis ends) in body space at the last build
    float own_pose[3] = {};  // the pose last given to its own body
};

class PhysicsWorld {
public:
    static inline const b2Vec2 kDefaultGravity{0.0f, -9.81f};
    static b2World& World();

    // --- colliders ---
    // Into the world, on the nearest rigid body with a body or on an own static body.
    static void Attach(Collider2D* c);
    // Out of the world; trigger pairs are kept (a re-attachment does not exit).
    static void Detach(Collider2D* c);
    // Disabled or deactivated: out of the world, and every pair with it exits now.
    static void Disabled(Collider2D* c);
    // Being freed: out of the world, pairs forgotten without messages.
    static void Forget(Collider2D* c);
    // The outline changed: rebuild its fixtures.
    static void Rebuild(Collider2D* c);
    static Collider2D* ColliderOf(const b2Fixture* f);
    static const std::vector<Collider2D*>& Attached();

    // --- bodies ---
    static void CreateBody(Rigidbody2D* rb);
    static void DestroyBody(Rigidbody2D* rb);
    // Re-attaches every attached collider under `root` (a body came or went).
    static void ReattachUnder(GameObject* root);

    // --- frame ---
    static void Sync();
    static void Step(float dt);
    static void WriteBack();
    static void TriggerPass();

    // Colliders whose fixtures touch the box and pass the test, de-duplicated.
    template <class Test>
    static std::vector<Collider2D*> Query(const b2AABB& box, Test test);

    // (x, y, angle in radians) of a transform, as a body sees it.
    static void PoseOf(const Transform* t, float out[3]);
};

namespace detail {
template <class Test>
class QueryCollector : public b2QueryCallback {
public:
    explicit QueryCollector(Test& test) : test_(test) {}
    bool ReportFixture(b2Fixture* f) override {
        if (test_(f)) {
            Collider2D* c = PhysicsWorld::ColliderOf(f);
            if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        }
        return true;
    }
    std::vector<Collider2D*> found;

private:
    Test& test_;
};
}  // namespace detail

template <class Test>
std::vector<Collider2D*> PhysicsWorld::Query(const b2AABB& box, Test test) {
    detail::QueryCollector<Test> collector(test);
    World().QueryAABB(&collector, box);
    return std::move(collector.found);
}

}  // namespace engine
