/*
 * Draws a small world with SDL's software renderer and reads pixels back to check sprites,
 * placeholders, skeletons, particles, cameras and lights. The fixture's camera makes one unit 100
 * pixels with the origin at (160, 120), so a place in the world turns into a pixel by simple sums:
 * (-1, 0.6) is (60, 180). Each test sets up its objects, calls Draw and probes points chosen well
 * inside or outside a shape; colours that are blended or rounded get a small tolerance.
 */
#include "engine/sdl/world_painter.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/skeleton_animation.h"
#include "engine/data/resources.h"
#include "engine/platform/application.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sdl/painter.h"
#include "support/render_fixture.h"
#include "support/software_screen.h"
#include "support/temp_folder.h"

namespace engine::sdl {
namespace {

constexpr int kW = 320;
constexpr int kH = 240;
const Color kBackground{0, 0, 1, 1};

// The world drawn by SDL's software renderer into a memory surface.
class WorldPainterTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(kW, kH);
        ASSERT_TRUE(screen_.Ok()) << SDL_GetError();
        // 100 pixels a unit: the screen spans 3.2 × 2.4 units around the origin.
        camera_ = MakeCamera(1.2f);
        camera_->SetBackgroundColor(kBackground);
    }

    // Only paints; no frame is run, so a test that needs time to pass must call Frames itself
    // first.
    void Draw() { screen_.Draw(); }
    Color32 At(int x, int y) const { return screen_.At(x, y); }
    static Color32 Opaque(Color c) { return SoftwareScreen::Opaque(c); }

    // A 100 × 100 picture, red on its left half and green on its right.
    Texture2D* MakeHalves() {
        auto t = std::make_unique<Texture2D>(100, 100, Color::Red);
        for (int y = 0; y < 100; ++y)
            for (int x = 50; x < 100; ++x) t->SetPixel(x, y, Color::Green);
        // Pixels set without Apply do not reach the screen, as the upload test shows, so the green
        // half would be missing without this call.
        t->Apply();
        textures_owned_.push_back(std::move(t));
        return textures_owned_.back().get();
    }
    // The sprite covers the whole texture. Its name matters for placeholders, which take both
    // their colour and their text from it.
    Sprite* SpriteOf(Texture2D* t, const std::string& name = "pic") {
        sprites_.push_back(
            std::make_unique<Sprite>(t, Rect(0, 0, static_cast<float>(t->Width()), static_cast<float>(t->Height()))));
        sprites_.back()->SetName(name);
        return sprites_.back().get();
    }
    SpriteRenderer* Put(Sprite* s, Vector3 at, const std::string& name = "sprite") {
        auto* sr = MakeObject(name, at)->AddComponent<SpriteRenderer>();
        sr->SetSprite(s);
        return sr;
    }

    SoftwareScreen screen_{kW, kH};
    Camera* camera_ = nullptr;
    // Members are destroyed in reverse order, so the sprites go before the textures they were made
    // from. Keep the textures declared first.
    std::vector<std::unique_ptr<Texture2D>> textures_owned_;
    std::vector<std::unique_ptr<Sprite>> sprites_;
};

TEST_F(WorldPainterTest, SpritesShowTheirPictureWithPoseFlipsAndTint) {
    Sprite* halves = SpriteOf(MakeHalves());
    // Screen centre is (160, 120); each sprite is 100 pixels wide.
    Put(halves, {-1, 0.6f, 0});                                                            // centre (60, 180)
    Put(halves, {1, 0.6f, 0})->SetFlipX(true);                                             // centre (260, 180)
    Put(halves, {-1, -0.6f, 0})->SetColor({0.5f, 0.5f, 0.5f, 1});                          // centre (60, 60)
    Put(halves, {1, -0.6f, 0})->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 90));  // centre (260, 60)
    Draw();

    struct Case {
        const char* what;
        int x, y;
        Color32 expected;
    };
    // The probes on sprites sit 25 pixels from the sprite's centre, in the middle of a 50 pixel
    // half and away from the seam: the plain sprite is centred on x 60, so 35 and 85. The tint
    // halves red, 255 × 0.5, to about 128.
    const Case cases[] = {
        {"plain, left half", 35, 180, {255, 0, 0, 255}},
        {"plain, right half", 85, 180, {0, 255, 0, 255}},
        {"flipped, left half", 235, 180, {0, 255, 0, 255}},
        {"flipped, right half", 285, 180, {255, 0, 0, 255}},
        {"tinted", 35, 60, {128, 0, 0, 255}},
        // A quarter turn counter-clockwise puts the picture's left half at the bottom.
        {"turned, bottom", 260, 35, {255, 0, 0, 255}},
        {"turned, top", 260, 85, {0, 255, 0, 255}},
        {"background", 160, 120, Opaque(kBackground)},
    };
    for (const Case& c : cases) {
        Color32 got = At(c.x, c.y);
        EXPECT_NEAR(got.r, c.expected.r, 2) << c.what;
        EXPECT_NEAR(got.g, c.expected.g, 2) << c.what;
        EXPECT_NEAR(got.b, c.expected.b, 2) << c.what;
    }
}

TEST_F(WorldPainterTest, HigherSortingOrderDrawsOnTopWhateverTheSceneOrder) {
    auto red = std::make_unique<Texture2D>(100, 100, Color::Red);
    auto green = std::make_unique<Texture2D>(100, 100, Color::Green);
    // Red is made first yet has to end on top, so scene order alone would fail. Red covers x
    // 110..210 and green 130..230: they overlap at 160, and 220 is green's alone.
    Put(SpriteOf(red.get()), {0, 0, 0})->SetSortingOrder(5);
    Put(SpriteOf(green.get()), {0.2f, 0, 0})->SetSortingOrder(1);
    Draw();
    EXPECT_EQ(At(160, 120), Color32(255, 0, 0, 255));  // the overlap
    EXPECT_EQ(At(220, 120), Color32(0, 255, 0, 255));  // green alone
}

TEST_F(WorldPainterTest, AnAppliedChangeOfPixelsIsUploadedAndAnUnappliedOneIsNot) {
    auto t = std::make_unique<Texture2D>(100, 100, Color::Red);
    t->Apply();
    Put(SpriteOf(t.get()), {0, 0, 0});
    Draw();
    EXPECT_EQ(At(160, 120), Color32(255, 0, 0, 255));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) t->SetPixel(x, y, Color::White);
    // The pixels are white by now but not applied, so this draw must still show the red that was
    // uploaded before.
    Draw();
    EXPECT_EQ(At(160, 120), Color32(255, 0, 0, 255));
    t->Apply();
    Draw();
    EXPECT_EQ(At(160, 120), Color32(255, 255, 255, 255));
}

TEST_F(WorldPainterTest, AMissingPictureIsARoundedBoxInItsNamesColourWithTheNameOnIt) {
    auto missing = std::make_unique<Texture2D>(200, 100, Color::White);
    missing->SetPlaceholder(true);
    Put(SpriteOf(missing.get(), "Cauldron"), {0, 0, 0});  // x 60..260, y 70..170
    Draw();
    Color32 fill = Opaque(Painter::PlaceholderColor("Cauldron"));
    // 15 pixels in from the left edge and 20 down from the top edge: far enough in to miss the
    // rounded corner, and left of the stretch searched for text below.
    Color32 inside = At(75, 150);  // within the box, away from the text
    EXPECT_NEAR(inside.r, fill.r, 2);
    EXPECT_NEAR(inside.g, fill.g, 2);
    EXPECT_NEAR(inside.b, fill.b, 2);
    EXPECT_EQ(At(60, 70), Opaque(kBackground)) << "the corner is rounded off";
    int ink = 0;
    for (int x = 80; x < 240; ++x)
        if (At(x, 120) != inside) ++ink;
    EXPECT_GT(ink, 10) << "the name is written across the middle";
}

TEST_F(WorldPainterTest, ASkeletonDrawsTheSpriteOfEachShownAttachmentAtItsBone) {
    testsupport::TempFolder assets{"potionshop-painter-skeleton"};
    assets.Write("Body.sprite.json", R"({"size": [100, 100]})");  // no picture: a placeholder of 1 × 1 unit
    Application::SetAssetsPath(assets.Root().string());
    auto data = SkeletonData::FromJson(Json::parse(R"({
      "bones": [{"name": "root"}, {"name": "Body", "parent": "root", "x": 0.6}],
      "slots": [{"name": "body", "bone": "Body", "attachment": "body"}],
      "skins": [{"name": "default", "attachments": {"body": {"body": {"sprite": "Body"}}}}]})"),
                                       "test");
    auto* skeleton = MakeObject("Pumpkin")->AddComponent<SkeletonAnimation>();
    // The component is given a bare pointer while data keeps ownership, so data has to live until
    // the last draw.
    skeleton->SetSkeletonDataAsset(data.get());
    Draw();
    Color32 fill = Opaque(Painter::PlaceholderColor("Body"));
    // The bone is 0.6 units to the right, which puts the box's centre at x 220. A box drawn at the
    // object itself would cover 110..210, so the background at 150 rules that out.
    Color32 inside = At(180, 80);  // the box spans x 170..270: on its bone, not on the object
    EXPECT_NEAR(inside.r, fill.r, 2);
    EXPECT_NEAR(inside.g, fill.g, 2);
    EXPECT_NEAR(inside.b, fill.b, 2);
    EXPECT_EQ(At(150, 120), Opaque(kBackground));
    skeleton->GetSkeleton()->SetAttachment("body", "");
    Draw();
    EXPECT_EQ(At(180, 80), Opaque(kBackground));
    // The assets path and the loaded resources are reached through static calls and are not part
    // of the fixture, so they are put back here lest later tests find this folder's sprite.
    Resources::UnloadAll();
    Application::SetAssetsPath("");
}

TEST(PlaceholderColorTest, IsSteadyPerNameDiffersBetweenNamesAndStaysLight) {
    EXPECT_EQ(Painter::PlaceholderColor("Cauldron"), Painter::PlaceholderColor("Cauldron"));
    EXPECT_NE(Painter::PlaceholderColor("Cauldron"), Painter::PlaceholderColor("Owl"));
    for (const char* name : {"", "a", "Cauldron", "Owl", "Bag of herbs"}) {
        Color c = Painter::PlaceholderColor(name);
        // Light means that the brightest channel is above 0.8, about 204 of 255. The other
        // channels are free to vary with the name.
        EXPECT_GT(c.MaxColorComponent(), 0.8f) << name;
        EXPECT_EQ(c.a, 1.0f) << name;
    }
}

TEST_F(WorldPainterTest, ParticlesAreSpotsInTheirColourAroundTheEmitter) {
    GameObject* go = MakeObject("Sparks", {0, 0, 0});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->SetStartSpeed(0);
    ps->SetStartSize(0.3f);
    ps->SetStartColor(Color::Yellow);
    ps->SetRateOverTime(60);
    // Ten frames let the emitter make particles before the draw. With no speed they stay where
    // they start, and at 0.3 units a spot is 30 pixels wide, so (160, 200), 80 pixels up, stays
    // background. Yellow over blue shows as high red and green with little blue.
    Frames(10);
    ASSERT_GT(ps->ParticleCount(), 0);
    Draw();
    Color32 centre = At(160, 120);
    EXPECT_GT(centre.r, 200);
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.b, 80);
    EXPECT_EQ(At(160, 200), Opaque(kBackground));
}

TEST_F(WorldPainterTest, EachCameraFillsItsOwnViewport) {
    GameObject* second = MakeObject("Right Camera", {50, 0, -10});
    auto* cam = second->AddComponent<Camera>();
    // The greater depth draws this camera after the main one, over the right half, x 160..320. It
    // stands 50 units away and sees no sprite, so its yellow hides the part of the sprite, x
    // 110..210, that lies beyond 160.
    cam->SetDepth(1);
    cam->SetViewportRect({0.5f, 0, 0.5f, 1});
    cam->SetBackgroundColor(Color(1, 1, 0, 1));
    Put(SpriteOf(MakeHalves()), {0, 0, 0});  // seen by the main camera only, across the middle
    Draw();
    EXPECT_EQ(At(10, 10), Opaque(kBackground));
    EXPECT_EQ(At(310, 10), Color32(255, 255, 0, 255));
    EXPECT_EQ(At(140, 120), Color32(255, 0, 0, 255)) << "the sprite's left half, on the left";
    EXPECT_EQ(At(180, 120), Color32(255, 255, 0, 255)) << "the right camera's background covers the rest";
}

TEST_F(WorldPainterTest, LightsTintTheView) {
    auto* lamp = MakeObject("Lamp", {-1, 0, 0})->AddComponent<Light>();
    lamp->color = Color::Red;
    // Half a unit is 50 pixels around x 60, so 260 is far out of reach. The background has no red
    // of its own, so any red at 60 comes from the lamp.
    lamp->range = 0.5f;
    Draw();
    EXPECT_GT(At(60, 120).r, 40) << "a glow around the point light";
    EXPECT_EQ(At(260, 120), Opaque(kBackground)) << "out of its range";

    // As a directional light the same lamp must reach x 260, where it had no effect before: blue
    // 255 × 0.5 is about 128.
    lamp->type = LightType::Directional;
    lamp->color = Color(0.5f, 0.5f, 0.5f, 1);
    Draw();
    EXPECT_NEAR(At(260, 120).b, 128, 2) << "a directional light multiplies the whole view";
}

}  // namespace
}  // namespace engine::sdl
