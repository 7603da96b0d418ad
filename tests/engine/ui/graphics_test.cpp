/*
 * Checks how an image picks and sizes its sprite, and how fades on an image and on the group above
 * it combine into the colour that is drawn.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/tween/tweens.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class GraphicsTest : public UiTest {};

TEST_F(GraphicsTest, ImageShowsItsSpriteAtTheReferenceDensity) {
    Texture2D texture(64, 32, Color::White);
    Sprite sprite(&texture, Rect(0, 0, 64, 32), {0.5f, 0.5f}, 50);  // 50 pixels a unit
    Sprite pressed(&texture, Rect(0, 0, 8, 8));
    Canvas* canvas = MakeCanvas();
    RectTransform* rect = MakeRect("Icon", canvas->GetTransform(), {0, 0}, {10, 10});
    auto* image = rect->GetGameObject()->AddComponent<Image>();
    image->SetSprite(&sprite);
    // Replaces the 10 x 10 size by the sprite's pixels times 100 / 50, so 64 x 32 becomes 128 x
    // 64.
    image->SetNativeSize();
    EXPECT_EQ(rect->SizeDelta(), Vector2(128, 64)) << "the canvas's 100 pixels a unit against the sprite's 50";
    // The override wins while it is set, and the sprite underneath is kept, so clearing it brings
    // the first one back.
    image->SetOverrideSprite(&pressed);
    EXPECT_EQ(image->ActiveSprite(), &pressed);
    image->SetOverrideSprite(nullptr);
    EXPECT_EQ(image->ActiveSprite(), &sprite);
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->FillAmount(), 1);
}

TEST_F(GraphicsTest, TweensFadeImagesAndCanvasGroups) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas->GetTransform(), {0, 0}, {100, 100});
    auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
    RectTransform* icon = MakeRect("Icon", panel, {0, 0}, {10, 10});
    auto* image = icon->GetGameObject()->AddComponent<Image>();
    image->SetColor({1, 0, 0, 1});
    Tweens::Fade(image, 0.5f, 0.5f).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.5f, 0.5f).SetEase(Ease::Linear);
    // Runs 0.1 seconds past the end of both fades, so the values are final: 0.5 on the image times
    // 0.5 on the group draws at 0.25.
    Seconds(0.6f);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-4f);
    EXPECT_EQ(image->GetColor().r, 1) << "a fade keeps the colour";
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(image->DrawColor().a, 0.25f, 1e-4f) << "the group's alpha multiplies the image's";
}

}  // namespace
}  // namespace engine
