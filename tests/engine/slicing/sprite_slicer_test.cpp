/*
 * Checks slicing at two levels: first the pure geometry that splits an outline by a segment, then
 * whole sprites in a scene. The scene tests build marked sprites with a shared helper, cut them
 * with one world-space segment and follow the results into colliders, renderers and pixels. Areas
 * tie the levels together, because the two parts of a cut must add up to the uncut shape.
 */
#include "engine/slicing/sprite_slicer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/draw_capture.h"
#include "engine/render/sprite_piece_renderer.h"
#include "engine/slicing/sliceable.h"
#include "support/render_fixture.h"

namespace engine {
namespace {

// Shoelace formula, giving a signed area: positive for counterclockwise points, negative for
// clockwise ones. The modulo closes the loop from the last point to the first. For the unit square
// below, the four terms are 0, 1, 1 and 0, and half their sum is 1.
float Area(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return a * 0.5f;
}

const std::vector<Vector2> kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// ---- the cut of an outline ----

TEST(SplitOutlineTest, OnlyASegmentCrossingFromEdgeToEdgeCuts) {
    struct Case {
        const char* what;
        Vector2 a, b;
        bool cuts;
        float left_area;
    };
    // Left means left of the direction from a to b. Going right at y = 0.25, the part above is on
    // the left, 0.75 of the square; going the other way, it is the 0.25 below.
    const Case cases[] = {
        {"straight across", {-1, 0.25f}, {2, 0.25f}, true, 0.75f},
        {"across the other way", {2, 0.25f}, {-1, 0.25f}, true, 0.25f},
        {"corner to corner", {-0.5f, -0.5f}, {1.5f, 1.5f}, true, 0.5f},
        {"ending on the far edge", {0.5f, -1}, {0.5f, 1}, true, 0.5f},
        {"ending inside", {-1, 0.5f}, {0.5f, 0.5f}, false, 0},
        {"starting inside", {0.5f, 0.5f}, {2, 0.5f}, false, 0},
        {"along an edge", {-1, 0}, {2, 0}, false, 0},
        {"through one corner only", {-1, 1}, {1, -1}, false, 0},
        {"beside it", {-1, 2}, {2, 2}, false, 0},
        {"short of it on its line", {-3, 0.5f}, {-1, 0.5f}, false, 0},
        {"a point", {0.5f, 0.5f}, {0.5f, 0.5f}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Vector2> left, right;
        EXPECT_EQ(c.cuts, SpriteSlicer::SplitOutline(kSquare, c.a, c.b, left, right));
        if (!c.cuts) {
            // A refused cut must leave both outputs empty, not half filled.
            EXPECT_TRUE(left.empty() && right.empty());
            continue;
        }
        // Since the area is signed, this also requires both parts to keep the square's
        // counterclockwise winding.
        EXPECT_NEAR(c.left_area, Area(left), 1e-5f);
        EXPECT_NEAR(1 - c.left_area, Area(right), 1e-5f);
    }
}

// ---- sprites in a scene ----

class SpriteSlicerTest : public testing::EngineFixture {
protected:
    GameObject* SliceableSprite(const std::string& name, Vector3 at) {
        GameObject* go = MakeObject(name, at);
        auto* r = go->AddComponent<SpriteRenderer>();
        if (!sprite_) sprite_ = MakeSprite(100, 100);  // shared: the fixture keeps one
        r->SetSprite(sprite_);
        r->SetSortingOrder(7);
        r->SetColor(Color::Red);
        go->AddComponent<Sliceable>();
        return go;
    }
    Sprite* sprite_ = nullptr;
};

TEST_F(SpriteSlicerTest, ACutLeavesTwoConvexColliderPiecesThatAreNotSliceable) {
    GameObject* carrot = SliceableSprite("Carrot", {2, 1, 0});
    carrot->GetTransform()->SetLocalScale({2, 2, 1});  // 2 × 2 world units
    carrot->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    carrot->GetComponent<SpriteRenderer>()->SetFlipX(true);
    std::vector<SpriteSliceResult> results;
    // A vertical cut 0.5 right of its centre.
    SpriteSlicer::SliceAllSprites({2.5f, -1}, {2.5f, 3}, true, results);

    ASSERT_EQ(1u, results.size());
    EXPECT_EQ("Carrot", results[0].originalName);
    // The original is switched off at once, though it stays alive until the frame ends.
    EXPECT_FALSE(carrot->ActiveSelf());
    ASSERT_EQ(2u, results[0].pieces.size());
    float world_area = 0;
    for (const Ref<GameObject>& piece : results[0].pieces) {
        ASSERT_TRUE(piece);
        EXPECT_EQ(nullptr, piece->GetComponent<Sliceable>());
        auto* body = piece->GetComponent<Rigidbody2D>();
        ASSERT_NE(nullptr, body);
        EXPECT_TRUE(body->IsKinematic());
        auto* renderer = piece->GetComponent<SpritePieceRenderer>();
        ASSERT_NE(nullptr, renderer);
        EXPECT_EQ(7, renderer->SortingOrder());
        EXPECT_EQ(Color::Red, renderer->GetColor());
        ASSERT_NE(nullptr, piece->GetComponent<PolygonCollider2D>());
        // Outlines are in the sprite's unscaled space, and a scale of 2 by 2 multiplies area by 4.
        // The unit outline thus comes to 4 in the world; a piece wound backwards by the flip would
        // subtract from the sum.
        world_area += Area(renderer->Outline()) * 4;
    }
    EXPECT_NEAR(4, world_area, 1e-4f);
    // Each side of the cut is one piece's collider, whatever the pose.
    Physics2D::SyncTransforms();
    // The points lie either side of the cut at x = 2.5, and the third, at 3.2, is past the
    // sprite's edge at x = 3.
    Collider2D* left = Physics2D::OverlapPoint({2.2f, 1.5f});
    Collider2D* right = Physics2D::OverlapPoint({2.8f, 0.5f});
    ASSERT_TRUE(left && right);
    EXPECT_NE(left, right);
    EXPECT_EQ(nullptr, Physics2D::OverlapPoint({3.2f, 1}));

    // Pieces are never cut again, and the original is gone after the frame.
    std::vector<SpriteSliceResult> again;
    // This segment runs through the right-hand piece, so only the missing Sliceable keeps it
    // whole.
    SpriteSlicer::SliceAllSprites({2.8f, -1}, {2.8f, 3}, true, again);
    EXPECT_TRUE(again.empty());
    Step();
    EXPECT_FALSE(results[0].original);
    EXPECT_TRUE(results[0].pieces[0] && results[0].pieces[1]);
}

TEST_F(SpriteSlicerTest, OnlyMarkedSpritesTheSegmentCrossesAreCut) {
    SliceableSprite("Cut", {0, 0, 0});
    SliceableSprite("Missed", {0, 3, 0});
    GameObject* unmarked = SliceableSprite("Unmarked", {3, 0, 0});
    // Immediate removal is needed because the slice follows in the same frame.
    Object::DestroyImmediate(unmarked->GetComponent<Sliceable>());
    SliceableSprite("Disabled", {-3, 0, 0})->GetComponent<Sliceable>()->SetEnabled(false);
    std::vector<SpriteSliceResult> results;
    // The nearly level segment passes through the three sprites in the row at y = 0, so the
    // unmarked and disabled ones are spared by their marker and only "Missed" by its place.
    SpriteSlicer::SliceAllSprites({-5, 0.1f}, {5, -0.1f}, false, results);
    ASSERT_EQ(1u, results.size());
    EXPECT_EQ("Cut", results[0].originalName);
    // Kept when not asked to destroy it.
    ASSERT_TRUE(results[0].original);
    EXPECT_TRUE(results[0].original->ActiveSelf());
}

TEST_F(SpriteSlicerTest, APieceDrawsOnlyItsPartOfThePicture) {
    MakeCamera(5);
    SliceableSprite("Toad", {0, 0, 0})->GetTransform()->SetLocalScale({4, 4, 1});
    std::vector<SpriteSliceResult> results;
    SpriteSlicer::SliceAllSprites({-3, 0}, {3, 0}, true, results);
    ASSERT_EQ(1u, results.size());
    // Keep the lower half only.
    for (const Ref<GameObject>& piece : results[0].pieces)
        if (piece->GetComponent<SpritePieceRenderer>()->GetBounds().center.y > 0) piece->SetActive(false);
    Step();
    auto picture = DrawCapture::Render();
    // 1920 × 1080 screen, 108 pixels a unit: the sprite spans 2 units either side of the middle.
    EXPECT_EQ(Color32(Color::Red), picture->GetPixel32(960, 540 - 108));
    // One unit above the middle is inside the original sprite but belongs to the hidden piece, so
    // red here would mean that the lower piece drew the whole picture.
    EXPECT_NE(Color32(Color::Red), picture->GetPixel32(960, 540 + 108));
}

}  // namespace
}  // namespace engine
