#include "game/laboratory/erase_image.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/gui_pass.h"
#include "support/render_fixture.h"

namespace game {
namespace {

// A 100 × 100 picture at the middle of a 1920 × 1080 screen: the cover is 55 × 55 screen pixels
// from (932.5, 512.5) in GUI coordinates, so the screen point (933 + i, 513 + j) erases near
// texture pixel (1.82 i, 1.82 j).
class EraseImageTest : public engine::testing::EngineFixture {
protected:
    EraseImage* Cover(int clear_pixels = 0, float clear_alpha = 0) {
        engine::Input::Reset();
        MakeCamera(5);
        engine::GameObject* go = MakeObject("Cover");
        engine::Sprite* sprite = MakeSprite(100, 100);
        for (int i = 0; i < clear_pixels; ++i)
            sprite->GetTexture()->SetPixel(i % 100, i / 100, engine::Color(1, 1, 1, clear_alpha));
        go->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
        eraser_ = MakeObject("Eraser");
        auto* cover = go->AddComponent<EraseImage>();
        cover->rubbish = eraser_;
        cover->radius = 10;
        cover->erasePercent = 60;
        cover->OnFinish.AddListener(engine::Action<>([this] { ++finishes_; }));
        Step();
        return cover;
    }
    void Hold(engine::Vector2 at, int frames = 1) {
        engine::Input::QueuePointerDown(at);
        Step(frames);
        engine::Input::QueuePointerUp(at);
        Step();
    }
    static int TextureCommands() {
        int n = 0;
        for (const auto& c : engine::GuiPass::Commands()) n += c.kind == engine::GuiDrawCommand::Kind::Texture;
        return n;
    }

    engine::GameObject* eraser_ = nullptr;
    int finishes_ = 0;
};

TEST_F(EraseImageTest, EnableDrawsTheCoverOverTheObjectAndSlidesTheEraserIn) {
    EraseImage* cover = Cover();
    cover->Enable();
    EXPECT_FALSE(cover->GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_NEAR(932.5f, cover->StartRect().x, 1e-3f);
    EXPECT_NEAR(512.5f, cover->StartRect().y, 1e-3f);
    EXPECT_NEAR(55, cover->SizeRect().x, 1e-3f);
    Step();
    EXPECT_EQ(1, TextureCommands());
    EXPECT_NEAR(-20 + 27.0f / 60, eraser_->GetTransform()->Position().x, 0.05f);
    Step(60);
    EXPECT_NEAR(7, eraser_->GetTransform()->Position().x, 1e-3f);
    EXPECT_EQ(1, logs.Count(engine::LogType::Log));  // the scale and the picture's size
}

TEST_F(EraseImageTest, TheCoverFinishesOnceMoreThanTheShareIsTransparent) {
    struct Case {
        int clear_at_start;
        bool finishes;
    };
    for (const Case c : {Case{5990, false}, Case{6010, true}}) {
        SCOPED_TRACE(c.clear_at_start);
        engine::SceneManager::Shutdown();
        engine::SceneManager::CreateScene("Test");
        finishes_ = 0;
        EraseImage* cover = Cover(c.clear_at_start);
        cover->Enable();
        Step(61);  // the eraser has slid in
        Hold({100, 100});  // outside the cover: the eraser moves, nothing is erased, the test runs
        EXPECT_EQ(c.clear_at_start, cover->TransparentPixels());
        EXPECT_EQ(c.finishes ? 1 : 0, finishes_);
        EXPECT_EQ(!c.finishes, cover->IsDrawn());
        EXPECT_NEAR(100, engine::Camera::Main()->WorldToScreenPoint(eraser_->GetTransform()->Position()).x, 0.01f);
        Step();
        EXPECT_EQ(c.finishes ? 0 : 1, TextureCommands());
    }
}

TEST_F(EraseImageTest, SemiTransparentPixelsAreNeverCounted) {
    EraseImage* cover = Cover(10000, 0.05f);
    cover->Enable();
    cover->radius = 200;
    Hold({960, 540}, 3);
    EXPECT_EQ(0, cover->TransparentPixels());
    EXPECT_EQ(0, finishes_);
}

TEST_F(EraseImageTest, DiscsAtTheEdgeAreClippedToThePicture) {
    EraseImage* cover = Cover();
    cover->Enable();
    Hold({933, 513});  // at pixel (1, 0): only the part of the disc inside is erased
    int expected = 0;
    for (int i = 0; i <= 11; ++i)
        for (int j = 0; j <= 10; ++j) expected += (i - 1) * (i - 1) + j * j < 100;
    EXPECT_EQ(expected, cover->TransparentPixels());
    EXPECT_EQ(0, cover->Cover()->GetPixel(3, 3).a);
    EXPECT_EQ(1, cover->Cover()->GetPixel(12, 0).a);
    // Pressing there again erases nothing more.
    Hold({933, 513});
    EXPECT_EQ(expected, cover->TransparentPixels());
}

TEST_F(EraseImageTest, EnableTwiceCountsTheClearPixelsOnce) {
    EraseImage* cover = Cover(500);
    cover->Enable();
    cover->Enable();
    EXPECT_EQ(500, cover->TransparentPixels());
}

TEST_F(EraseImageTest, TouchesBeforeEnableEraseNothing) {
    EraseImage* cover = Cover();
    Hold({960, 540});
    EXPECT_EQ(nullptr, cover->Cover());
    EXPECT_EQ(0, finishes_);
    EXPECT_EQ(0, logs.Count(engine::LogType::Error));
}

}  // namespace
}  // namespace game
