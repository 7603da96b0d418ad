/*
 * Checks how a finger's strokes turn a faded copy of a picture opaque, and when the painting
 * counts as finished. Each test builds one picture, then sends presses and moves given in texture
 * pixels, one frame apiece, and reads the painted count, single pixels and the finish event. A
 * press or a held finger paints a disc, while a move walks a segment from the last point, and the
 * walk is where the finish is checked. The camera must exist before a point is converted, since
 * the conversion goes through it.
 */
#include "game/laboratory/painting_alpha.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "support/render_fixture.h"

namespace game {
namespace {

// A 100 × 100 opaque picture over 10 × 10 world units in the middle of a 1920 × 1080 screen:
// one texture pixel is 10.8 screen pixels.
class PaintingAlphaTest : public engine::testing::EngineFixture {
protected:
    // The radius is in texture pixels and the share is a part of all 10,000, so 0.4 means 4,000.
    // The sprite is set before the painting is added, and the Step at the end lets the painting
    // make its copy.
    PaintingAlpha* Picture(int radius = 30, float share = 0.4f, float start_alpha = 0) {
        // Clears a finger that an earlier picture may have left down; otherwise it could paint on
        // this one.
        engine::Input::Reset();
        camera_ = MakeCamera(5);
        engine::GameObject* go = MakeObject("Picture");
        go->GetTransform()->SetLocalScale({10, 10, 1});
        go->AddComponent<engine::SpriteRenderer>()->SetSprite(MakeSprite(100, 100));
        go->AddComponent<engine::BoxCollider2D>();
        auto* painting = go->AddComponent<PaintingAlpha>(radius, share, start_alpha);
        painting->OnPaintingFinishedEvent.AddListener(engine::Action<>([this, painting] {
            ++finishes_;
            // Kept at the moment of the event, so tests can tell what had been painted when the
            // finish came.
            painted_at_finish_ = painting->PaintedPixels();
        }));
        Step();
        return painting;
    }
    // The screen point the painting maps to texture pixel (x, y).
    engine::Vector2 Texel(int x, int y) const {
        // Pixel 50 lies at 51 / 10 - 5 = 0.1 and pixel 99 at 5, the right edge. Values beyond 99
        // are allowed and give points outside the picture.
        engine::Vector3 world((static_cast<float>(x) + 1) / 10 - 5, (static_cast<float>(y) + 1) / 10 - 5, 0);
        return engine::Vector2(camera_->WorldToScreenPoint(world));
    }
    void Press(int x, int y) {
        engine::Input::QueuePointerDown(Texel(x, y));
        Step();
    }
    void MoveTo(int x, int y) {
        engine::Input::QueuePointerMove(Texel(x, y));
        Step();
    }
    void Release() {
        // Lifts the finger where it already is, so the release brings no new point.
        engine::Input::QueuePointerUp(engine::Vector2(engine::Input::MousePosition()));
        Step();
    }
    static bool Opaque(const PaintingAlpha* p, int x, int y) { return p->PaintedTexture()->GetPixel(x, y).a >= 1; }

    engine::Camera* camera_ = nullptr;
    int finishes_ = 0;
    int painted_at_finish_ = 0;
};

TEST_F(PaintingAlphaTest, StartShowsACopyOfThePictureAtTheStartOpacity) {
    PaintingAlpha* p = Picture(30, 0.4f, 0.5f);
    auto* renderer = p->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(nullptr, p->PaintedTexture());
    EXPECT_EQ(p->PaintedTexture(), renderer->GetSprite()->GetTexture());
    EXPECT_EQ(10000, p->TexturePixels());
    EXPECT_NEAR(0.5f, p->PaintedTexture()->GetPixel(37, 81).a, 0.01f);
    p->FillAllTexture();
    EXPECT_TRUE(Opaque(p, 37, 81));
    EXPECT_EQ(0, p->PaintedPixels());  // filling counts nothing
}

TEST_F(PaintingAlphaTest, TheFinishComesFromTheWalkOnceMoreThanTheShareIsPainted) {
    // The area is about 3.14 × 40 × 40 = 5,027 pixels, so the press alone exceeds the 4,000 needed
    // and still must not finish.
    PaintingAlpha* p = Picture(40);  // one disc of about 5,000 pixels
    Press(50, 50);
    EXPECT_GT(p->PaintedPixels(), 4000);
    MoveTo(50, 50);  // held without moving: the disc again, no walk
    EXPECT_EQ(0, finishes_);
    // Two pixels are enough to start a walk, and its check finds the share already passed.
    MoveTo(52, 50);
    EXPECT_EQ(1, finishes_);
    EXPECT_GT(painted_at_finish_, 4000);
    // The box collider goes off and painting stops.
    EXPECT_FALSE(p->GetComponent<engine::BoxCollider2D>()->Enabled());
    int painted = p->PaintedPixels();
    MoveTo(90, 90);
    EXPECT_EQ(painted, p->PaintedPixels());
    EXPECT_EQ(1, finishes_);
}

TEST_F(PaintingAlphaTest, ShortStrokesFinishAtTheFirstCheckPastFourThousandPixels) {
    PaintingAlpha* p = Picture();
    Press(30, 30);
    // The finger zigzags between y = 50 at odd x and y = 30 at even x. The first disc holds about
    // 2,800 pixels, so the share is passed during a stroke; the loop stops at the finish.
    for (int x = 31; x <= 70 && finishes_ == 0; ++x) MoveTo(x, 30 + (x % 2) * 20);
    EXPECT_EQ(1, finishes_);
    EXPECT_GT(painted_at_finish_, 4000);
    EXPECT_LE(painted_at_finish_, 4000 + 8 * 31);  // one outline of radius 30 at most past the share
    (void)p;
}

TEST_F(PaintingAlphaTest, APointOnPixelZeroCountsAsNoPoint) {
    PaintingAlpha* p = Picture();
    Press(0, 0);
    MoveTo(10, 10);  // the segment from (0, 0) draws nothing
    EXPECT_EQ(0, p->PaintedPixels());
    // The previous point is now (10, 10), a valid one, so holding still paints the disc there.
    MoveTo(10, 10);
    EXPECT_TRUE(Opaque(p, 10, 10));
}

TEST_F(PaintingAlphaTest, AnOpaqueStartPaintsNothingAndNeverFinishes) {
    PaintingAlpha* p = Picture(30, 0.4f, 1);
    Press(20, 20);
    // This diagonal would cover far more than 4,000 pixels, but a pixel that is already opaque
    // does not count as painted.
    for (int x = 21; x < 90; x += 3) MoveTo(x, x);
    EXPECT_EQ(0, p->PaintedPixels());
    EXPECT_EQ(0, finishes_);
}

TEST_F(PaintingAlphaTest, PointsFarOutsideAreIgnoredButOnesWithinTheRadiusEndASegment) {
    // A share of 0.9 asks for 9,000 pixels, so these few strokes cannot finish and switch painting
    // off midway.
    PaintingAlpha* near = Picture(30, 0.9f);
    Press(50, 50);
    MoveTo(120, 50);  // 20 past the right edge: the segment is drawn up to the edge
    EXPECT_TRUE(Opaque(near, 99, 50));
    Release();

    engine::SceneManager::Shutdown();
    engine::SceneManager::CreateScene("Test");
    PaintingAlpha* far = Picture(30, 0.9f);
    Press(50, 50);
    MoveTo(140, 50);  // 40 past it, beyond the radius: ignored
    EXPECT_FALSE(Opaque(far, 99, 50));
    // Pixel 79 is 29 from the press and belongs to its disc, while 99 is 49 away and could be
    // reached by a segment alone.
    EXPECT_TRUE(Opaque(far, 79, 50));
}

TEST_F(PaintingAlphaTest, AWalkTowardsLargerCoordinatesReachesItsEndAndTowardsSmallerStopsShort) {
    struct Case {
        const char* what;
        int from, to, first, last;
    };
    // Going right from 20 to 30 paints 11 pixels, both ends included. Going left from 30 to 20
    // paints 10, from 30 down to 21, and leaves out the end pixel.
    const Case cases[] = {{"to the right", 20, 30, 20, 30}, {"to the left", 30, 20, 21, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneManager::Shutdown();
        engine::SceneManager::CreateScene("Test");
        PaintingAlpha* p = Picture(0);  // a brush of one pixel: the walk alone
        Press(c.from, 50);
        MoveTo(c.to, 50);
        EXPECT_EQ(c.last - c.first + 1, p->PaintedPixels());
        EXPECT_TRUE(Opaque(p, c.first, 50));
        EXPECT_TRUE(Opaque(p, c.last, 50));
        EXPECT_FALSE(Opaque(p, c.first - 1, 50));
        EXPECT_FALSE(Opaque(p, c.last + 1, 50));
        Release();
    }
}

TEST_F(PaintingAlphaTest, WithoutAReadablePictureItLogsOnceAndStaysIdle) {
    engine::GameObject* go = MakeObject("Blank");
    go->AddComponent<engine::SpriteRenderer>();
    go->AddComponent<engine::BoxCollider2D>();
    auto* p = go->AddComponent<PaintingAlpha>();
    MakeCamera(5);
    // Three frames, so an error repeated in each frame would be counted more than once.
    Step(3);
    EXPECT_EQ(1, logs.Count(engine::LogType::Error));
    EXPECT_EQ(nullptr, p->PaintedTexture());
}

}  // namespace
}  // namespace game
