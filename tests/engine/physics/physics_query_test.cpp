/*
 * Tests the Physics2D overlap queries against box, circle and polygon colliders: which colliders
 * count, in what order they are returned, and how layer and depth limits narrow them. Queries
 * answer from the physics world, which learns of moved or scaled transforms only when they are
 * synced, by SyncTransforms or by a frame. Most checks place a point or shape just inside or just
 * outside an edge, so the sizes and positions belong together and must be changed together.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "support/render_fixture.h"

namespace engine {
namespace {

class PhysicsQueryTest : public testing::EngineFixture {
protected:
    // The size is the full width and height, centred on the object: the default at the origin
    // reaches from -0.5 to 0.5 on both axes.
    BoxCollider2D* Box(const std::string& name, Vector3 at, Vector2 size = {1, 1}) {
        auto* c = MakeObject(name, at)->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        return c;
    }
    // Keeps the order of the list, so that comparisons also check how the results are sorted.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& list) {
        std::vector<std::string> out;
        for (Collider2D* c : list) out.push_back(c->GetGameObject()->Name());
        return out;
    }
};

TEST_F(PhysicsQueryTest, APointQueryNeverHitsDisabledCollidersOrInactiveObjects) {
    Box("enabled", {0, 0, 0});
    Box("disabled", {0, 0, 0})->SetEnabled(false);
    Box("inactive", {0, 0, 0})->GetGameObject()->SetActive(false);
    GameObject* parent = MakeObject("parent");
    Box("inactive-parent", {0, 0, 0})->GetTransform()->SetParent(parent->GetTransform());
    parent->SetActive(false);
    EXPECT_EQ((std::vector<std::string>{"enabled"}), Names(Physics2D::OverlapPointAll({0.2f, 0.2f})));

    // And they come back when switched on again.
    parent->SetActive(true);
    // The second hit is the box under the parent. The disabled box and the object switched off by
    // itself stay out.
    EXPECT_EQ(2u, Physics2D::OverlapPointAll({0.2f, 0.2f}).size());
    EXPECT_EQ(nullptr, Physics2D::OverlapPoint({3, 3}));
}

TEST_F(PhysicsQueryTest, ResultsRunFromLowestZAndFilterByLayer) {
    Box("back", {0, 0, 5});
    Box("front", {0, 0, -1});
    BoxCollider2D* hidden = Box("ignored-layer", {0, 0, -3});
    hidden->GetGameObject()->SetLayer(8);
    EXPECT_EQ((std::vector<std::string>{"ignored-layer", "front", "back"}), Names(Physics2D::OverlapPointAll({0, 0})));
    // The mask has every bit set except bit 8, so the nearest box is skipped and the next one
    // wins.
    EXPECT_EQ("front", Physics2D::OverlapPoint({0, 0}, ~(1 << 8))->GetGameObject()->Name());
    // The last two arguments limit z to -2 through 0, which keeps -1 and drops -3 and 5.
    EXPECT_EQ((std::vector<std::string>{"front"}),
              Names(Physics2D::OverlapPointAll({0, 0}, Physics2D::kAllLayers, -2, 0)));
}

TEST_F(PhysicsQueryTest, CircleAndBoxQueriesTouchTheShapes) {
    Box("box", {0, 0, 0});
    auto* circle = MakeObject("circle", {5, 0, 0})->AddComponent<CircleCollider2D>();
    circle->SetRadius(1);
    // The circle's left edge is at 5 - 1 = 4, and the query reaches 3.5 + 0.6 = 4.1. In the next
    // check it spans 1.9 to 3.1, between the box's edge at 0.5 and the circle.
    EXPECT_EQ((std::vector<std::string>{"circle"}), Names(Physics2D::OverlapCircleAll({3.5f, 0}, 0.6f)));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({2.5f, 0}, 0.6f).empty());
    EXPECT_EQ(2u, Physics2D::OverlapBoxAll({2.5f, 0}, {5, 1}, 0).size());
    // Turned 90 degrees the same box reaches neither.
    EXPECT_TRUE(Physics2D::OverlapBoxAll({2.5f, 0}, {3.5f, 1}, 90).empty());
}

TEST_F(PhysicsQueryTest, MovedAndScaledCollidersAreSeenAfterTheSync) {
    BoxCollider2D* box = Box("box", {0, 0, 0});
    box->GetTransform()->SetPosition({10, 0, 0});
    box->GetTransform()->SetLocalScale({4, 1, 1});
    EXPECT_NE(nullptr, Physics2D::OverlapPoint({0, 0}));  // not synced yet
    Physics2D::SyncTransforms();
    EXPECT_EQ(nullptr, Physics2D::OverlapPoint({0, 0}));
    // A width of 1 scaled by 4 reaches from 8 to 12 around x = 10.
    EXPECT_EQ(box, Physics2D::OverlapPoint({11.9f, 0}));
    Frames(1);  // the frame's physics phase syncs too
    box->GetTransform()->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(box, Physics2D::OverlapPoint({1.9f, 0}));
    // The scale still applies: 0.5 × 4 = 2 units wide, so the right edge moves from 2 to 1 and 1.9
    // falls outside, with no sync in between.
    box->SetSize({0.5f, 0.5f});  // takes effect at once
    EXPECT_EQ(nullptr, Physics2D::OverlapPoint({1.9f, 0}));
}

TEST_F(PhysicsQueryTest, ACircleAddedAtRunTimeFitsItsSpriteAndAConcaveOutlineIsExact) {
    GameObject* go = MakeObject("coin", {0, 0, 0});
    // No SetRadius call follows, so the radius checked below has to come from the sprite.
    go->AddComponent<SpriteRenderer>()->SetSprite(MakeSprite(200, 100));
    auto* circle = go->AddComponent<CircleCollider2D>();
    EXPECT_FLOAT_EQ(1, circle->Radius());
    EXPECT_EQ(circle, Physics2D::OverlapPoint({0.9f, 0}));

    // An L: the notch at the top right is empty.
    auto* poly = MakeObject("L", {10, 0, 0})->AddComponent<PolygonCollider2D>();
    // The points are relative to the object at x = 10. World (11.5, 1.5) is (1.5, 1.5) here:
    // inside the outline's bounding box but in the notch.
    poly->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_EQ(poly, Physics2D::OverlapPoint({10.5f, 1.5f}));
    EXPECT_EQ(poly, Physics2D::OverlapPoint({11.5f, 0.5f}));
    EXPECT_EQ(nullptr, Physics2D::OverlapPoint({11.5f, 1.5f}));
    EXPECT_TRUE(poly->OverlapPoint({10.5f, 1.5f}));
    EXPECT_FALSE(poly->OverlapPoint({11.5f, 1.5f}));
    Bounds b = poly->GetBounds();
    // The bounds run from 10 to 12 in x and 0 to 2 in y.
    EXPECT_EQ(Vector3(11, 1, 0), b.center);
}

// A box without width, three points on one line and a circle of radius 0 enclose no area. All of
// them touch the origin, so a query there would find any that had entered the world.
TEST_F(PhysicsQueryTest, DegenerateOutlinesAreLeftOutInsteadOfBreakingTheWorld) {
    Box("flat", {0, 0, 0}, {0, 1});
    auto* poly = MakeObject("line", {0, 0, 0})->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {1, 1}, {2, 2}});
    auto* circle = MakeObject("dot", {0, 0, 0})->AddComponent<CircleCollider2D>();
    circle->SetRadius(0);
    Frames(1);
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty());
}

}  // namespace
}  // namespace engine
