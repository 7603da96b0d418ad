/*
 * Answers point, circle and box queries against the physics world and advances it on request. A
 * query narrows the candidates with an axis-aligned box and then tests the exact shape; Finish
 * filters the hits by layer, trigger and depth and sorts them, which lets the single-result forms
 * simply take the front one. Queries test the positions of the bodies, so a transform moved since
 * the last sync needs SyncTransforms, or the auto-sync switch, to be seen where it is now.
 */
#include "engine/physics/physics2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

struct Settings {
    bool queries_hit_triggers = true;
    bool auto_sync = false;
};

Settings& S() {
    static Settings s;
    return s;
}

// Layer and depth filters, then the order of results: lowest z first, ties by creation.
std::vector<Collider2D*> Finish(std::vector<Collider2D*> found, int layerMask, float minDepth, float maxDepth) {
    std::erase_if(found, [&](Collider2D* c) {
        int layer = c->GetGameObject()->Layer();
        // Bit n of the mask stands for layer n, so a mask of 5 lets layers 0 and 2 through. A
        // layer outside 0 to 31 has no bit and passes this filter; the range check also keeps the
        // shift defined.
        if (layer >= 0 && layer < 32 && (layerMask & (1 << layer)) == 0) return true;
        if (c->IsTrigger() && !S().queries_hit_triggers) return true;
        float z = c->GetTransform()->Position().z;
        // Both limits are inclusive: a collider exactly at minDepth or maxDepth stays.
        return z < minDepth || z > maxDepth;
    });
    // Each depth is read once here, so the sort does not go back to the transform for every
    // comparison.
    std::vector<std::pair<float, Collider2D*>> keyed;
    for (Collider2D* c : found) keyed.emplace_back(c->GetTransform()->Position().z, c);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        // Colliders with z 2, 0, 0 and serials 1, 5, 3 come out as serials 3, 5, 1.
        if (a.first != b.first) return a.first < b.first;
        return a.second->Serial() < b.second->Serial();
    });
    std::vector<Collider2D*> out;
    for (auto& [z, c] : keyed) out.push_back(c);
    return out;
}

Collider2D* First(const std::vector<Collider2D*>& all) { return all.empty() ? nullptr : all.front(); }

std::vector<Collider2D*> OverlapShape(const b2Shape& shape, int layerMask) {
    if (S().auto_sync) Physics2D::SyncTransforms();
    // The callers build the query shape in world coordinates, so it needs no transform of its own.
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    auto found = PhysicsWorld::Query(box, [&](b2Fixture* f) {
        return b2TestOverlap(&shape, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform());
    });
    // Circle and box queries have no depth limits, so infinite ones let any depth through.
    return Finish(std::move(found), layerMask, -std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::infinity());
}

}  // namespace

Vector2 Physics2D::Gravity() {
    b2Vec2 g = PhysicsWorld::World().GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(const Vector2& gravity) { PhysicsWorld::World().SetGravity({gravity.x, gravity.y}); }

void Physics2D::Reset() {
    // Puts back the two query switches and gravity only; bodies and colliders stay in the world.
    S() = Settings{};
    PhysicsWorld::World().SetGravity(PhysicsWorld::kDefaultGravity);
}

bool Physics2D::QueriesHitTriggers() { return S().queries_hit_triggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { S().queries_hit_triggers = hit; }
bool Physics2D::AutoSyncTransforms() { return S().auto_sync; }
void Physics2D::SetAutoSyncTransforms(bool on) { S().auto_sync = on; }

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask, float minDepth,
                                                    float maxDepth) {
    if (S().auto_sync) SyncTransforms();
    b2Vec2 p(point.x, point.y);
    b2AABB box;
    // The margin only gives the coarse search a box with some extent. TestPoint then decides on
    // the exact point, so nothing is hit merely for being near.
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    auto found = PhysicsWorld::Query(box, [&](b2Fixture* f) { return f->TestPoint(p); });
    return Finish(std::move(found), layerMask, minDepth, maxDepth);
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask, float minDepth, float maxDepth) {
    return First(OverlapPointAll(point, layerMask, minDepth, maxDepth));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& center, float radius, int layerMask) {
    b2CircleShape circle;
    circle.m_p.Set(center.x, center.y);
    // A negative radius is treated as zero, which leaves just the centre.
    circle.m_radius = std::max(radius, 0.0f);
    return OverlapShape(circle, layerMask);
}

Collider2D* Physics2D::OverlapCircle(const Vector2& center, float radius, int layerMask) {
    return First(OverlapCircleAll(center, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(const Vector2& center, const Vector2& size, float angle,
                                                  int layerMask) {
    // A box without area is its centre point.
    if (std::abs(size.x) < 1e-3f || std::abs(size.y) < 1e-3f) return OverlapPointAll(center, layerMask);
    b2PolygonShape box;
    // SetAsBox wants half sizes and radians: a size of (4, 2) at 90 degrees becomes halves 2 and 1
    // turned by about 1.571.
    box.SetAsBox(std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f, {center.x, center.y}, angle * Mathf::Deg2Rad);
    return OverlapShape(box, layerMask);
}

Collider2D* Physics2D::OverlapBox(const Vector2& center, const Vector2& size, float angle, int layerMask) {
    return First(OverlapBoxAll(center, size, angle, layerMask));
}

void Physics2D::SyncTransforms() { PhysicsWorld::Sync(); }

// The order of the four calls matters. Transforms moved since the last sync go in before the step,
// the results are written back after it, and the trigger pass comes last so that it works on the
// positions the step produced.
void Physics2D::Simulate(float deltaTime) {
    PhysicsWorld::Sync();
    PhysicsWorld::Step(deltaTime);
    PhysicsWorld::WriteBack();
    PhysicsWorld::TriggerPass();
}

}  // namespace engine
