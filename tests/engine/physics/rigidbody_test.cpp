/*
 * Steps the physics world frame by frame and checks how Rigidbody2D moves its object, carries
 * child colliders, comes to rest and can be taken out of the simulation. A frame stands for 1/60
 * of a second, which ties the velocities and frame counts to the expected positions. Results of
 * stepping are compared with a tolerance, since the simulation only approximates the exact
 * formulas.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "support/render_fixture.h"

namespace engine {
namespace {

class RigidbodyTest : public testing::EngineFixture {};

TEST_F(RigidbodyTest, GravityAndGravityScaleMoveDynamicBodies) {
    struct Case {
        float gravity_scale;
        Vector2 gravity;
        float expected_y;  // after one second: g t² / 2 (Box2D's integrator lands close)
    };
    // With t = 1 the rows give 9.81 / 2 ≈ 4.9 down, no movement at scale 0, and 2 × 1 / 2 = 1
    // down.
    const Case cases[] = {{1, {0, -9.81f}, -4.9f}, {0, {0, -9.81f}, 0}, {2, {0, -1}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gravity_scale);
        Physics2D::SetGravity(c.gravity);
        GameObject* go = MakeObject("body", {0, 0, 0});
        go->AddComponent<BoxCollider2D>();
        go->AddComponent<Rigidbody2D>()->SetGravityScale(c.gravity_scale);
        Frames(60);
        EXPECT_NEAR(c.expected_y, go->GetTransform()->Position().y, 0.15f);
        // Removed at once, so the next row's body does not start inside this one.
        Object::DestroyImmediate(go);
    }
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsTheBodyAndChildCollidersRideAlong) {
    Physics2D::SetGravity({0, 0});
    GameObject* go = MakeObject("body", {0, 0, 0});
    auto* rb = go->AddComponent<Rigidbody2D>();
    GameObject* child = MakeObject("part", {3, 0, 0});
    child->GetTransform()->SetParent(go->GetTransform());
    auto* box = child->AddComponent<BoxCollider2D>();
    // The child has no body of its own and is attached to the one on its parent.
    EXPECT_EQ(rb, box->AttachedRigidbody());

    rb->SetVelocity({60, 0});  // one unit a frame
    Frames(1);
    EXPECT_NEAR(1, go->GetTransform()->Position().x, 1e-3f);
    // The child's offset of 3 plus the one unit travelled.
    EXPECT_EQ(box, Physics2D::OverlapPoint({4, 0}));

    go->GetTransform()->SetPosition({-10, 0, 0});
    // Without this the frame would carry the body on to -9, and its child to -6 instead of -7.
    rb->SetVelocity({0, 0});
    Frames(1);
    EXPECT_EQ(box, Physics2D::OverlapPoint({-7, 0}));

    // Without its body the collider stays in the world as a static one.
    Object::DestroyImmediate(rb);
    EXPECT_EQ(nullptr, box->AttachedRigidbody());
    EXPECT_EQ(box, Physics2D::OverlapPoint({-7, 0}));
}

TEST_F(RigidbodyTest, ADynamicBodyComesToRestOnAStaticCollider) {
    GameObject* ground = MakeObject("ground", {0, -2, 0});
    ground->AddComponent<BoxCollider2D>()->SetSize({10, 1});
    GameObject* crate = MakeObject("crate", {0, 0, 0});
    crate->AddComponent<BoxCollider2D>();
    auto* rb = crate->AddComponent<Rigidbody2D>();
    // Two seconds leave time to fall the one unit to the ground and settle.
    Frames(120);
    EXPECT_NEAR(-1.0f, crate->GetTransform()->Position().y, 0.05f);  // resting on the ground's top at -1.5
    EXPECT_NEAR(0, rb->Velocity().y, 0.05f);
}

TEST_F(RigidbodyTest, AnUnsimulatedBodyTakesNoPart) {
    GameObject* go = MakeObject("body", {0, 0, 0});
    go->AddComponent<BoxCollider2D>();
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetSimulated(false);
    Frames(10);
    // Exact comparison is right here, because nothing may move the body at all.
    EXPECT_EQ(0, go->GetTransform()->Position().y);
    EXPECT_EQ(nullptr, Physics2D::OverlapPoint({0, 0}));
    rb->SetSimulated(true);
    // No frame runs in between: the collider must be found again as soon as simulation is switched
    // on.
    EXPECT_NE(nullptr, Physics2D::OverlapPoint({0, 0}));
}

}  // namespace
}  // namespace engine
