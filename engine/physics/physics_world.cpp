/*
 * Keeps a Box2D world in step with the engine's colliders and rigid bodies, and turns overlaps
 * into trigger messages. Each attached collider has a binding to the body that carries its
 * fixtures: a rigid body's, or a static one of its own. In a frame, Sync carries changed
 * transforms into the world, Step moves the bodies, WriteBack returns the result and TriggerPass
 * compares overlaps with the previous pass. Both directions compare against the last shared pose,
 * so an unchanged side never overwrites the other. Messages run game code that may alter this
 * state, so lists are copied and references looked up again around them.
 */
#include "engine/physics/physics_world.h"

#include <cmath>
#include <map>

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

namespace {

using PairKey = std::pair<std::uint64_t, std::uint64_t>;
// Refs and not raw pointers, so a collider destroyed before its message is sent reads as null.
struct Pair {
    Ref<Collider2D> a, b;  // a has the lower serial
};

// The two lists hold raw pointers, so a collider or body has to be taken out before it is freed.
// The map is sorted by serial, which gives the messages of one pass a repeatable order.
struct State {
    b2World world{PhysicsWorld::kDefaultGravity};
    std::vector<Collider2D*> attached;  // in attach order
    std::vector<Rigidbody2D*> bodies;   // rigid bodies with a body, in creation order
    std::map<PairKey, Pair> pairs;      // trigger pairs overlapping now
};

State& S() {
    static auto* s = new State();  // never freed: colliders may outlive static teardown
    return *s;
}

constexpr float kPoseEpsilon = 1e-4f;
constexpr float kMinArea = 1e-5f;
constexpr float kWeld = 0.5f * b2_linearSlop;

// Angles are compared modulo a full turn: 3.14159 and -3.14159 differ by 6.28318, whose remainder
// is almost 0, so they count as the same pose. This matters because PoseOf stays within half a
// turn while a Box2D angle keeps growing.
bool SamePose(const float a[3], const float b[3]) {
    return std::abs(a[0] - b[0]) < kPoseEpsilon && std::abs(a[1] - b[1]) < kPoseEpsilon &&
           std::abs(std::remainder(a[2] - b[2], 2.0f * b2_pi)) < kPoseEpsilon;
}

b2Vec2 ToB2(const Vector2& v) { return {v.x, v.y}; }

// The collider's frame in the body's space: its origin and the ends of its x and y axes.
void FrameIn(const Collider2D* c, const b2Body* body, float out[6]) {
    // Three points are enough to show a change of offset, rotation, scale or skew. With the
    // collider on the body's origin and unrotated, doubling its x scale moves out[2] from 1 to 2.
    // When body and collider move together the values stay put, so no rebuild is needed.
    Matrix4x4 m = c->GetTransform()->LocalToWorldMatrix();
    const b2Transform& xf = body->GetTransform();
    Vector3 pts[3] = {m.MultiplyPoint3x4({0, 0, 0}), m.MultiplyPoint3x4({1, 0, 0}), m.MultiplyPoint3x4({0, 1, 0})};
    for (int i = 0; i < 3; ++i) {
        b2Vec2 local = b2MulT(xf, b2Vec2(pts[i].x, pts[i].y));
        out[2 * i] = local.x;
        out[2 * i + 1] = local.y;
    }
}

bool SameFrame(const float a[6], const float b[6]) {
    for (int i = 0; i < 6; ++i)
        if (std::abs(a[i] - b[i]) > kPoseEpsilon) return false;
    return true;
}

// Box2D refuses polygons it cannot hull: drop welded points and slivers before it sees them.
bool MakePolygon(const std::vector<b2Vec2>& in, b2PolygonShape& out) {
    std::vector<b2Vec2> pts;
    for (const b2Vec2& p : in) {
        bool close = false;
        // Distances are squared on both sides. For (0,0), (1,0), (0,0) the last point is dropped,
        // two remain and the polygon is refused below.
        for (const b2Vec2& q : pts) close = close || b2DistanceSquared(p, q) < kWeld * kWeld;
        if (!close) pts.push_back(p);
    }
    if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices) return false;
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) area += b2Cross(pts[i], pts[(i + 1) % pts.size()]);
    // The sum is twice the signed area, so either winding passes; only near-flat outlines are
    // refused.
    if (std::abs(area) * 0.5f < kMinArea) return false;
    out.Set(pts.data(), static_cast<int32>(pts.size()));
    return true;
}

// Walks from the collider's own object upwards. A rigid body that has no Box2D body yet is passed
// over, so a collider may land on an outer one until CreateBody re-attaches it.
Rigidbody2D* HostOf(const Collider2D* c) {
    for (Transform* t = c->GetTransform(); t; t = t->Parent())
        if (auto* rb = t->GetGameObject()->GetComponent<Rigidbody2D>(); rb && rb->HasBody()) return rb;
    return nullptr;
}

// Expects b.body to be set, its transform to be current and the fixture list to be empty, as it
// only appends. World shapes are turned into body space because Box2D stores them there. The local
// shape objects may go out of scope, since CreateFixture clones them.
void BuildFixtures(Collider2D* c, ColliderBinding& b) {
    for (const ColliderShape& shape : c->WorldShapes()) {
        b2FixtureDef def;
        def.density = c->Density();
        def.friction = 0.4f;
        def.isSensor = c->IsTrigger();
        def.userData.pointer = reinterpret_cast<uintptr_t>(c);
        const b2Transform& xf = b.body->GetTransform();
        if (shape.kind == ColliderShape::Kind::Circle) {
            if (shape.radius < 1e-4f) continue;
            b2CircleShape circle;
            circle.m_p = b2MulT(xf, ToB2(shape.center));
            circle.m_radius = shape.radius;
            def.shape = &circle;
            b.fixtures.push_back(b.body->CreateFixture(&def));
        } else {
            std::vector<b2Vec2> pts;
            for (const Vector2& p : shape.points) pts.push_back(b2MulT(xf, ToB2(p)));
            b2PolygonShape poly;
            if (!MakePolygon(pts, poly)) continue;
            def.shape = &poly;
            b.fixtures.push_back(b.body->CreateFixture(&def));
        }
    }
    // Recorded even when every shape was too small to build. A collider scaled to zero thus stays
    // attached without fixtures, and Sync rebuilds it once its frame changes again.
    FrameIn(c, b.body, b.frame);
}

// Has to run before the body itself is destroyed, because Box2D frees a body's fixtures along with
// it and the pointers here would dangle.
void DestroyFixtures(ColliderBinding& b) {
    if (b.body)
        for (b2Fixture* f : b.fixtures) b.body->DestroyFixture(f);
    b.fixtures.clear();
}

// Trigger messages go to every behaviour of the collider's object and, when its body sits on
// another object, of that one too. Disabled behaviours hear them as well.
void Send(bool enter, Collider2D* self, const Ref<Collider2D>& other) {
    std::vector<GameObject*> targets{self->GetGameObject()};
    if (Rigidbody2D* rb = self->AttachedRigidbody(); rb && rb->GetGameObject() != self->GetGameObject())
        targets.push_back(rb->GetGameObject());
    // All receivers are collected before the first call, and each is looked up again at its turn:
    // a handler may destroy a later receiver or the other collider, and that call is then skipped.
    std::vector<Ref<Behaviour>> receivers;
    for (GameObject* go : targets)
        for (Behaviour* b : go->GetComponents<Behaviour>()) receivers.emplace_back(b);
    for (auto& ref : receivers) {
        Behaviour* b = ref.Get();
        Collider2D* o = other.Get();
        if (!b || !o) continue;
        if (enter)
            Lifecycle::Call([&] { b->OnTriggerEnter2D(o); });
        else
            Lifecycle::Call([&] { b->OnTriggerExit2D(o); });
    }
}

// The lower serial hears first. The second side is looked up only afterwards, as the first round
// of messages may have destroyed it.
void Dispatch(bool enter, const Pair& p) {
    if (Collider2D* a = p.a.Get()) Send(enter, a, p.b);
    if (Collider2D* b = p.b.Get()) Send(enter, b, p.a);
}

// Serials 7 and 3 give {3, 7} in either argument order, so two triggers that find each other share
// one entry.
PairKey KeyOf(const Collider2D* x, const Collider2D* y) {
    return x->Serial() < y->Serial() ? PairKey{x->Serial(), y->Serial()} : PairKey{y->Serial(), x->Serial()};
}

// A pair counts when one of them rides a body that moves (dynamic or kinematic), and not the
// same one.
bool CanPair(const Collider2D* x, const Collider2D* y) {
    Rigidbody2D* rx = x->AttachedRigidbody();
    Rigidbody2D* ry = y->AttachedRigidbody();
    bool moving =
        (rx && rx->BodyType() != RigidbodyType2D::Static) || (ry && ry->BodyType() != RigidbodyType2D::Static);
    return moving && (rx != ry || !rx);
}

// Collects the partners of one trigger fixture. The box query only reports candidates by bounding
// box, so the exact shape test decides, after the cheaper checks. Every path returns true, because
// false would end the query early.
class PairFinder : public b2QueryCallback {
public:
    PairFinder(Collider2D* trigger, b2Fixture* fixture, std::map<PairKey, Pair>& out)
        : trigger_(trigger), fixture_(fixture), out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* other = PhysicsWorld::ColliderOf(f);
        if (!other || other == trigger_ || !CanPair(trigger_, other)) return true;
        PairKey key = KeyOf(trigger_, other);
        if (out_.count(key)) return true;
        if (!b2TestOverlap(fixture_->GetShape(), 0, f->GetShape(), 0, fixture_->GetBody()->GetTransform(),
                           f->GetBody()->GetTransform()))
            return true;
        bool first = trigger_->Serial() < other->Serial();
        out_[key] = first ? Pair{trigger_, other} : Pair{other, trigger_};
        return true;
    }

private:
    Collider2D* trigger_;
    b2Fixture* fixture_;
    std::map<PairKey, Pair>& out_;
};

}  // namespace

b2World& PhysicsWorld::World() { return S().world; }

Collider2D* PhysicsWorld::ColliderOf(const b2Fixture* f) {
    return f ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

const std::vector<Collider2D*>& PhysicsWorld::Attached() { return S().attached; }

void PhysicsWorld::PoseOf(const Transform* t, float out[3]) {
    Vector3 p = t->Position();
    // The angle is that of the rotated x axis in the xy plane: a quarter turn about z gives (0, 1)
    // and so pi/2. Scale plays no part in it; FrameIn picks that up.
    Vector3 right = t->Rotation() * Vector3::Right;
    out[0] = p.x;
    out[1] = p.y;
    out[2] = std::atan2(right.y, right.x);
}

// Does nothing when already attached, so moving to another host takes a Detach first. The body
// must be in the binding before the fixtures are built.
void PhysicsWorld::Attach(Collider2D* c) {
    ColliderBinding& b = *c->binding_;
    if (b.body) return;
    auto& s = S();
    Rigidbody2D* rb = HostOf(c);
    b.rigidbody = rb;
    if (rb) {
        b.body = rb->body_;
    } else {
        PoseOf(c->GetTransform(), b.own_pose);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(b.own_pose[0], b.own_pose[1]);
        def.angle = b.own_pose[2];
        b.own_body = s.world.CreateBody(&def);
        b.body = b.own_body;
    }
    BuildFixtures(c, b);
    // New fixtures can make Box2D recompute the body's mass, so the rigid body's settings are
    // applied again afterwards.
    if (rb) rb->ApplySettings();
    s.attached.push_back(c);
}

void PhysicsWorld::Detach(Collider2D* c) {
    ColliderBinding& b = *c->binding_;
    if (!b.body) return;
    auto& s = S();
    // Read before the binding is cleared; it is null when the rigid body is already gone.
    Rigidbody2D* rb = b.rigidbody.Get();
    DestroyFixtures(b);
    if (b.own_body) s.world.DestroyBody(b.own_body);
    b.own_body = nullptr;
    b.body = nullptr;
    b.rigidbody = nullptr;
    std::erase(s.attached, c);
    if (rb && rb->HasBody()) rb->ApplySettings();
}

void PhysicsWorld::Rebuild(Collider2D* c) {
    ColliderBinding& b = *c->binding_;
    if (!b.body) return;
    DestroyFixtures(b);
    // The static body moves first, because the new fixtures are expressed relative to its
    // transform.
    if (b.own_body) {
        PoseOf(c->GetTransform(), b.own_pose);
        b.own_body->SetTransform(b2Vec2(b.own_pose[0], b.own_pose[1]), b.own_pose[2]);
    }
    BuildFixtures(c, b);
    if (Rigidbody2D* rb = b.rigidbody.Get()) rb->ApplySettings();
}

void PhysicsWorld::Disabled(Collider2D* c) {
    Detach(c);
    auto& s = S();
    // Pairs leave the map before any message goes out, so a handler that disables the other
    // collider cannot make the same pair exit twice.
    std::vector<std::pair<PairKey, Pair>> gone;
    for (auto it = s.pairs.begin(); it != s.pairs.end();) {
        if (it->first.first == c->Serial() || it->first.second == c->Serial()) {
            gone.emplace_back(*it);
            it = s.pairs.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [key, pair] : gone) Dispatch(false, pair);
}

void PhysicsWorld::Forget(Collider2D* c) {
    Detach(c);
    std::erase_if(S().pairs,
                  [c](const auto& kv) { return kv.first.first == c->Serial() || kv.first.second == c->Serial(); });
}

void PhysicsWorld::CreateBody(Rigidbody2D* rb) {
    if (rb->body_) return;
    auto& s = S();
    float pose[3];
    PoseOf(rb->GetTransform(), pose);
    b2BodyDef def;
    def.position.Set(pose[0], pose[1]);
    def.angle = pose[2];
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->body_ = s.world.CreateBody(&def);
    // The body starts at this pose, so the next Sync sees no change unless the transform moves.
    std::copy(pose, pose + 3, rb->synced_);
    rb->ApplySettings();
    s.bodies.push_back(rb);
    // Comes last, since HostOf only accepts a rigid body that already has its body.
    ReattachUnder(rb->GetGameObject());
}

void PhysicsWorld::DestroyBody(Rigidbody2D* rb) {
    if (!rb->body_) return;
    auto& s = S();
    // Its colliders come off first, then look for a new home (a static body, or an outer body).
    std::vector<Collider2D*> riders;
    // Gathered first, as Detach erases from the list being walked.
    for (Collider2D* c : s.attached)
        if (c->binding_->body == rb->body_) riders.push_back(c);
    for (Collider2D* c : riders) Detach(c);
    s.world.DestroyBody(rb->body_);
    rb->body_ = nullptr;
    std::erase(s.bodies, rb);
    for (Collider2D* c : riders)
        if (c->IsActiveAndEnabled()) Attach(c);
}

void PhysicsWorld::ReattachUnder(GameObject* root) {
    std::vector<Collider2D*> under;
    for (Collider2D* c : S().attached)
        if (c->GetTransform() == root->GetTransform() || c->GetTransform()->IsChildOf(root->GetTransform()))
            under.push_back(c);
    for (Collider2D* c : under) {
        Detach(c);
        Attach(c);
    }
}

// Bodies go before colliders, because a collider's frame is measured against its body's transform;
// the other way round, a moved body would look like a moved collider.
void PhysicsWorld::Sync() {
    auto& s = S();
    float pose[3];
    for (Rigidbody2D* rb : s.bodies) {
        PoseOf(rb->GetTransform(), pose);
        if (SamePose(pose, rb->synced_)) continue;
        rb->body_->SetTransform(b2Vec2(pose[0], pose[1]), pose[2]);
        // A sleeping body would otherwise stay asleep at its new place, even with nothing under
        // it.
        rb->body_->SetAwake(true);
        std::copy(pose, pose + 3, rb->synced_);
    }
    // A copy: a rebuild does not change the list, but stay safe against it.
    std::vector<Collider2D*> colliders = s.attached;
    for (Collider2D* c : colliders) {
        ColliderBinding& b = *c->binding_;
        // A plain move only shifts the static body, and its fixtures ride along without a rebuild.
        if (b.own_body) {
            PoseOf(c->GetTransform(), pose);
            if (!SamePose(pose, b.own_pose)) {
                b.own_body->SetTransform(b2Vec2(pose[0], pose[1]), pose[2]);
                std::copy(pose, pose + 3, b.own_pose);
            }
        }
        float frame[6];
        FrameIn(c, b.body, frame);
        if (!SameFrame(frame, b.frame)) Rebuild(c);  // scaled, or moved on its body
    }
}

// Long frames are split into equal parts of at most about 1/30 s: 0.05 gives ceil(1.5) = 2 steps
// of 0.025. Zero or negative time does nothing. The 8 and 3 are velocity and position iterations.
void PhysicsWorld::Step(float dt) {
    if (dt <= 0) return;
    constexpr float kMaxStep = 1.0f / 30.0f;
    int steps = std::max(1, static_cast<int>(std::ceil(dt / kMaxStep)));
    for (int i = 0; i < steps; ++i) World().Step(dt / static_cast<float>(steps), 8, 3);
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody2D* rb : S().bodies) {
        if (rb->body_type_ == RigidbodyType2D::Static) continue;
        b2Vec2 p = rb->body_->GetPosition();
        float pose[3] = {p.x, p.y, rb->body_->GetAngle()};
        // The stored pose is left alone here, so slow drift adds up over frames until it is large
        // enough to write.
        if (SamePose(pose, rb->synced_)) continue;
        Transform* t = rb->GetTransform();
        // The shortest turn since the last shared pose: from 3.1 to 3.2 is 0.1, and a whole extra
        // turn is 0. Applying only this difference about z keeps any tilt the transform has on
        // other axes.
        float turn = std::remainder(pose[2] - rb->synced_[2], 2.0f * b2_pi);
        t->SetPosition({p.x, p.y, t->Position().z});
        if (std::abs(turn) > 0) t->Rotate(Vector3::Forward, turn * Mathf::Rad2Deg, Space::World);
        // Marks the pose as shared, so the next Sync does not push it back and wake the body.
        std::copy(pose, pose + 3, rb->synced_);
    }
}

// Overlaps come from queries and not from Box2D contacts, which are not made between static and
// kinematic bodies, though such pairs count here.
void PhysicsWorld::TriggerPass() {
    auto& s = S();
    std::map<PairKey, Pair> now;
    for (Collider2D* c : s.attached) {
        if (!c->IsTrigger() || !c->binding_->body->IsEnabled()) continue;
        for (b2Fixture* f : c->binding_->fixtures) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
            PairFinder finder(c, f, now);
            s.world.QueryAABB(&finder, box);
        }
    }
    std::vector<Pair> exits, enters;
    for (auto& [key, pair] : s.pairs)
        if (!now.count(key)) exits.push_back(pair);
    for (auto& [key, pair] : now)
        if (!s.pairs.count(key)) enters.push_back(pair);
    // Stored before any message, so the checks below see what handlers change: if one disables a
    // collider, Disabled removes its pairs and the waiting enter is dropped.
    s.pairs = std::move(now);
    // Messages may enable, disable or destroy colliders: re-check each pair before telling.
    for (const Pair& p : exits) {
        if (!p.a || !p.b || s.pairs.count(KeyOf(p.a.Get(), p.b.Get()))) continue;
        Dispatch(false, p);
    }
    for (const Pair& p : enters) {
        if (!p.a || !p.b || !s.pairs.count(KeyOf(p.a.Get(), p.b.Get()))) continue;
        Dispatch(true, p);
    }
}

}  // namespace engine
