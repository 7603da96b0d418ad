/*
 * Follows pixels from a Texture2D through PNG files, sprites and atlases to a finished screenshot.
 * Textures count their rows from the bottom, and the tests check that this order survives encoding
 * and loading. AtlasTest writes pictures and descriptions to a temporary assets folder before
 * loading them through Resources, where a sprite in an atlas is addressed as path#name. Loading
 * the same name again must give the same object, as saved scenes refer to sprites by that name.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/debug.h"
#include "engine/data/resources.h"
#include "engine/data/scene_file.h"
#include "engine/platform/application.h"
#include "engine/platform/screen_capture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "support/render_fixture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(TextureTest, PixelWritesStayOnTheCpuUntilApplied) {
    Texture2D t(4, 3);
    EXPECT_EQ(0, t.ApplyCount());
    EXPECT_EQ(Color::Clear, t.GetPixel(2, 1));
    t.SetPixel(2, 1, Color(1, 0, 0, 0.5f));
    t.SetPixel(9, 9, Color::Red);  // outside: ignored
    // Channels are stored in 8 bits, so 0.5 comes back only to within one step of 1/255.
    EXPECT_NEAR(0.5f, t.GetPixel(2, 1).a, 1.0f / 255);
    EXPECT_EQ(Color::Clear, t.GetPixel(1, 1));
    EXPECT_EQ(Color::Clear, t.GetPixel(-5, 1));  // reads clamp to the edge
    t.Apply();
    // Each call counts, even with no pixel changed since the last one.
    t.Apply();
    EXPECT_EQ(2, t.ApplyCount());

    std::vector<Color> all = t.GetPixels();
    ASSERT_EQ(12u, all.size());
    // The index is y * width + x, here 1 * 4 + 2 = 6.
    EXPECT_NEAR(1, all[1 * 4 + 2].r, 1e-6);  // row by row from the bottom
    ScopedLogCapture log;
    // The 4 x 3 texture needs 12 colours, so 5 are refused.
    EXPECT_FALSE(t.SetPixels(std::vector<Color>(5, Color::White)));
    EXPECT_TRUE(log.Contains(LogType::Error, "do not fit"));
    // The block starts at (1, 1) and is 2 x 2, so its far corner is (2, 2), the pixel read next.
    EXPECT_TRUE(t.SetPixels(1, 1, 2, 2, std::vector<Color>(4, Color::Blue)));
    EXPECT_EQ(Color::Blue, t.GetPixel(2, 2));
}

TEST(TextureTest, PngRoundTripKeepsPixelsAndRowOrder) {
    Texture2D t(3, 2);
    t.SetPixel(0, 0, Color::Red);             // bottom-left
    t.SetPixel(2, 1, Color(0, 0, 1, 0.25f));  // top-right, half-transparent
    std::string png = t.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    EXPECT_EQ("\x89PNG", png.substr(0, 4));

    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(3, back.Width());
    EXPECT_EQ(2, back.Height());
    // LoadImage applies the new pixels itself, so the caller need not.
    EXPECT_EQ(1, back.ApplyCount());
    // PNG stores the top row first, so encoding and loading must both turn the rows over; red at
    // the bottom left and blue at the top right would show a slip in either.
    EXPECT_EQ(Color32(255, 0, 0, 255), back.GetPixel32(0, 0));
    // An alpha of 0.25 is 63.75 of 255 and is stored as 64.
    EXPECT_EQ(Color32(0, 0, 255, 64), back.GetPixel32(2, 1));

    ScopedLogCapture log;
    EXPECT_FALSE(back.LoadImage("not a picture"));
    EXPECT_EQ(3, back.Width());  // unchanged
    EXPECT_TRUE(log.Contains(LogType::Error, "LoadImage"));
}

TEST(SpriteTest, SpriteFromATextureHasPixelPivotAndUnitBounds) {
    Texture2D t(200, 100);
    // The pivot goes in as a fraction and comes out in pixels: (0 * 200, 0.5 * 100) = (0, 50). At
    // 50 pixels a unit the sprite is 4 x 2 units, and with the pivot at the middle of its left
    // edge the centre lies 2 units to the right.
    Sprite* s = Sprite::Create(&t, Rect(0, 0, 200, 100), Vector2(0, 0.5f), 50);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(&t, s->GetTexture());
    EXPECT_EQ(Vector2(0, 50), s->Pivot());
    Bounds b = s->GetBounds();
    EXPECT_EQ(Vector3(2, 0, 0), b.center);
    EXPECT_EQ(Vector3(4, 2, 0), b.Size());
    Object::DestroyImmediate(s);

    ScopedLogCapture log;
    // 150 + 100 = 250 reaches past the width of 200, so no sprite is made; nor is one without a
    // texture, and each refusal logs one error.
    EXPECT_EQ(nullptr, Sprite::Create(&t, Rect(150, 0, 100, 100)));
    EXPECT_EQ(nullptr, Sprite::Create(nullptr, Rect(0, 0, 1, 1)));
    EXPECT_EQ(2, log.Count(LogType::Error));
}

// A resource folder in a temporary directory.
class AtlasTest : public testing::EngineFixture {
protected:
    // The folder must exist before a test saves its picture there, and the assets path must be set
    // before the first load.
    void SetUp() override {
        testing::EngineFixture::SetUp();
        fs::create_directories(root_ / "Game/SpriteLoading");
        Application::SetAssetsPath(root_.String());
    }
    void Write(const std::string& rel, const std::string& text) { root_.Write(rel, text); }
    testsupport::TempFolder root_{"atlas"};
};

TEST_F(AtlasTest, NamesGiveTheSameSpriteThroughAtlasAndResources) {
    Texture2D art(64, 32, Color::Green);
    ASSERT_TRUE(art.SavePNGFile((root_ / "Game/SpriteLoading/items.png").string()));
    Write("Game/SpriteLoading/items.atlas.json", R"({"pixelsPerUnit": 32, "sprites": [
        {"name": "Toad", "rect": [0, 0, 32, 32]},
        {"name": "Amanita", "rect": [32, 0, 32, 16], "pivot": [0, 0]}]})");

    auto* atlas = Resources::Load<SpriteAtlas>("Game/SpriteLoading/items");
    ASSERT_NE(nullptr, atlas);
    Sprite* toad = atlas->GetSprite("Toad");
    ASSERT_NE(nullptr, toad);
    // A second request returns the same pointer, as does the full path below, so sprites can be
    // compared by address.
    EXPECT_EQ(toad, atlas->GetSprite("Toad"));
    EXPECT_EQ(toad, Resources::Load<Sprite>("Game/SpriteLoading/items#Toad"));
    EXPECT_EQ(nullptr, atlas->GetSprite("Unicorn"));
    EXPECT_FALSE(toad->GetTexture()->IsPlaceholder());
    // Pixel (40, 10) lies outside Toad's own rectangle: the sprite refers to the whole atlas
    // picture, not to a cut-out copy.
    EXPECT_EQ(Color::Green, toad->GetTexture()->GetPixel(40, 10));
    EXPECT_FLOAT_EQ(32, toad->PixelsPerUnit());

    std::vector<Sprite*> all = Resources::LoadAll<Sprite>("Game/SpriteLoading/items");
    ASSERT_EQ(2u, all.size());  // in the document's order
    EXPECT_EQ(toad, all[0]);
    EXPECT_EQ("Amanita", all[1]->Name());
    EXPECT_EQ(Vector2(0, 0), all[1]->Pivot());

    // A saved reference names the sprite and loads back to the same object.
    GameObject* go = MakeObject("Item");
    go->AddComponent<SpriteRenderer>()->SetSprite(all[1]);
    Json doc = SceneFile::Save(go);
    EXPECT_EQ("Game/SpriteLoading/items#Amanita", doc["objects"][0]["components"][0]["fields"]["sprite"]["asset"]);
    std::vector<GameObject*> roots;
    // Build turns the saved text back into objects, and the sprite comes back through its asset
    // name as the very same pointer. The roots then belong to the test, which deletes them.
    ASSERT_TRUE(SceneFile::Build(doc, roots, "copy"));
    EXPECT_EQ(all[1], roots[0]->GetComponent<SpriteRenderer>()->GetSprite());
    delete roots[0];
}

TEST_F(AtlasTest, AnAtlasWithoutPictureGivesPlaceholdersAndBadDataIsReported) {
    // This description is a bare list with no pixelsPerUnit. The expected 40.96 units for 4096
    // pixels show the default of 100 pixels a unit.
    Write("Game/SpriteLoading/noart.atlas.json", R"([{"name": "Month_2", "rect": [0, 0, 4096, 2048]}])");
    Sprite* s = Resources::Load<Sprite>("Game/SpriteLoading/noart#Month_2");
    ASSERT_NE(nullptr, s);
    EXPECT_TRUE(s->GetTexture()->IsPlaceholder());
    EXPECT_EQ(4096, s->GetTexture()->Width());
    EXPECT_EQ(Vector3(40.96f, 20.48f, 0), s->GetBounds().Size());

    ScopedLogCapture log;
    // The only entry has no rectangle and is left out, so loading it by name gives null, and the
    // error names the file.
    Write("Game/SpriteLoading/broken.atlas.json", R"({"sprites": [{"name": "NoRect"}]})");
    EXPECT_EQ(nullptr, Resources::Load<Sprite>("Game/SpriteLoading/broken#NoRect"));
    EXPECT_TRUE(log.Contains(LogType::Error, "broken.atlas.json"));
    EXPECT_EQ(nullptr, Resources::Load<Sprite>("Game/SpriteLoading/missing#Any"));
}

TEST_F(AtlasTest, SingleSpritesFromAPictureOrADescription) {
    Texture2D art(10, 20, Color::Red);
    ASSERT_TRUE(art.SavePNGFile((root_ / "Nointernet.png").string()));
    // 30 x 40 pixels at 10 a unit make 3 x 4 units. The pivot is at the bottom centre, so the
    // middle of the sprite lies 2 units above it.
    Write("Placeholder.sprite.json", R"({"size": [30, 40], "pivot": [0.5, 0], "pixelsPerUnit": 10})");
    Sprite* pic = Resources::Load<Sprite>("Nointernet");
    ASSERT_NE(nullptr, pic);
    EXPECT_EQ(Rect(0, 0, 10, 20), pic->GetRect());
    EXPECT_EQ(pic, Resources::Load<Sprite>("Nointernet"));
    Sprite* stand_in = Resources::Load<Sprite>("Placeholder");
    ASSERT_NE(nullptr, stand_in);
    EXPECT_TRUE(stand_in->GetTexture()->IsPlaceholder());
    EXPECT_EQ(Vector3(0, 2, 0), stand_in->GetBounds().center);
}

TEST_F(AtlasTest, ScreenCaptureWritesTheDrawModelAtTheSizeMultiplier) {
    Screen::SetSize(64, 36);
    Camera* cam = MakeCamera(5);
    cam->SetBackgroundColor(Color::Blue);
    GameObject* go = MakeObject("Square");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(MakeSprite(100, 100));  // one unit square in the middle
    sr->SetColor(Color::Red);
    std::string path = (root_ / "shot.png").string();
    ScreenCapture::CaptureScreenshot(path, 2);
    std::string bytes;
    // The file is read straight after the call, so the capture must be written before
    // CaptureScreenshot returns.
    ASSERT_TRUE(Resources::ReadFile(path, bytes));
    Texture2D shot(1, 1);
    ASSERT_TRUE(shot.LoadImage(bytes));
    EXPECT_EQ(128, shot.Width());
    EXPECT_EQ(72, shot.Height());
    EXPECT_EQ(Color32(255, 0, 0, 255), shot.GetPixel32(64, 36));  // the sprite
    EXPECT_EQ(Color32(0, 0, 255, 255), shot.GetPixel32(2, 2));    // the background
}

}  // namespace
}  // namespace engine
