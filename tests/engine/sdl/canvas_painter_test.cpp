/*
 * Checks how canvases become pixels, in two stages. The FillShape tests need no screen: they take
 * the triangle fan made for a partly filled image in the unit square and measure which points and
 * how much area it covers. The fixture tests build canvases on a software screen, run a frame,
 * draw, and read single pixels. Objects are placed from the screen centre but pixels are read from
 * the lower left corner, so an image at (-80, 0) is looked for at (80, 120).
 */
#include "engine/sdl/canvas_painter.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "support/software_screen.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::sdl {
namespace {

constexpr int kW = 320;
constexpr int kH = 240;
const Color32 kBlack{0, 0, 0, 255};

// Twice the signed area of the fan's rim (with the centre), over the unit square.
float Area(const std::vector<Vector2>& fan) {
    float twice = 0;
    // A fan of n points holds n - 2 triangles around fan[0], and an empty fan gives 0. For the
    // square (0,0), (1,0), (1,1), (0,1) the cross products are 1 and 1, so the result is 2 / 2 =
    // 1. The sign is dropped after the sum, so the fan may turn either way.
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        Vector2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) / 2;
}

// Whether a point lies in one of the fan's triangles.
bool Covers(const std::vector<Vector2>& fan, Vector2 p) {
    auto side = [](Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        float d1 = side(fan[0], fan[i], p), d2 = side(fan[i], fan[i + 1], p), d3 = side(fan[i + 1], fan[0], p);
        // A point is outside a triangle only when its sides disagree in sign. Looking for a mix
        // works for clockwise and anticlockwise fans alike, and a point right on an edge, where
        // one side is 0, counts as covered.
        bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

TEST(FillShapeTest, FillsTheRightPartFromTheOriginInTheDirectionAsked) {
    using M = Image::FillMethod;
    struct Case {
        const char* what;
        M method;
        int origin;
        float amount;
        bool clockwise;
        Vector2 inside, outside;
    };
    // Heights count upwards here, so the top is near y = 1. The two points of a case lie on either
    // side of the fill's edge: a quarter from the left ends at x 0.25, between 0.2 and 0.3. A
    // quarter turn clockwise from the bottom covers the lower left quadrant.
    const Case cases[] = {
        {"horizontal from the left", M::Horizontal, 0, 0.25f, true, {0.2f, 0.5f}, {0.3f, 0.5f}},
        {"horizontal from the right", M::Horizontal, 1, 0.25f, true, {0.8f, 0.5f}, {0.7f, 0.5f}},
        {"vertical from the top", M::Vertical, 1, 0.5f, true, {0.5f, 0.8f}, {0.5f, 0.2f}},
        {"radial 360 from the bottom, clockwise", M::Radial360, 0, 0.25f, true, {0.25f, 0.25f}, {0.75f, 0.25f}},
        {"radial 360 from the bottom, anticlockwise", M::Radial360, 0, 0.25f, false, {0.75f, 0.25f}, {0.25f, 0.25f}},
        {"radial 360 from the top, clockwise", M::Radial360, 2, 0.5f, true, {0.9f, 0.5f}, {0.1f, 0.5f}},
        {"radial 180 from the bottom, clockwise", M::Radial180, 0, 0.5f, true, {0.2f, 0.6f}, {0.8f, 0.6f}},
        {"radial 90 from the lower left, clockwise", M::Radial90, 0, 0.5f, true, {0.3f, 0.7f}, {0.7f, 0.3f}},
        {"radial 90 from the lower right, anticlockwise", M::Radial90, 3, 0.5f, false, {0.9f, 0.5f}, {0.5f, 0.1f}},
    };
    for (const Case& c : cases) {
        auto fan = CanvasPainter::FillShape(static_cast<int>(c.method), c.origin, c.amount, c.clockwise);
        EXPECT_TRUE(Covers(fan, c.inside)) << c.what;
        EXPECT_FALSE(Covers(fan, c.outside)) << c.what;
    }
}

TEST(FillShapeTest, RadialFillsCoverTheirShareOfTheRectangleAtEveryEighth) {
    using M = Image::FillMethod;
    for (M method : {M::Radial90, M::Radial180, M::Radial360})
        for (int origin = 0; origin < 4; ++origin)
            for (int eighths = 1; eighths <= 8; ++eighths) {
                float amount = static_cast<float>(eighths) / 8;
                // Octants of a square are equal in area only about its centre; the other two
                // methods split into equal halves and quarters.
                if (method != M::Radial360 && eighths % 4 != 0) continue;
                // Odd eighths turn anticlockwise and even ones clockwise, so Radial360 is tried
                // both ways, while the other two methods get here only with 4 and 8 and turn
                // clockwise. One eighth about the centre is a triangle with legs of 0.5, an area
                // of 0.125.
                auto fan = CanvasPainter::FillShape(static_cast<int>(method), origin, amount, eighths % 2 == 0);
                EXPECT_NEAR(Area(fan), amount, 1e-4f)
                    << static_cast<int>(method) << " origin " << origin << " " << amount;
            }
    EXPECT_TRUE(CanvasPainter::FillShape(static_cast<int>(M::Radial360), 0, 0, true).empty());
}

// Overlay canvases drawn over a black screen by the software renderer.
class CanvasPainterTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Screen::SetSize(kW, kH);
        ASSERT_TRUE(screen_.Ok());
        canvas_ = MakeCanvas();
    }
    // An image of a colour; centred at `at` (pixels from the screen centre) unless anchored.
    Image* MakeImage(const std::string& name, Transform* parent, Vector2 at, Vector2 size, Color color) {
        auto* image = MakeRect(name, parent, at, size)->GetGameObject()->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    void Draw() {
        // The frame comes first so that what the test has just added or changed is updated before
        // it is painted.
        Frames(1);
        screen_.Draw();
    }
    Color32 At(int x, int y) const { return screen_.At(x, y); }

    SoftwareScreen screen_{kW, kH};
    Canvas* canvas_ = nullptr;
};

TEST_F(CanvasPainterTest, ImagesAreTheirColourInTheirRectAndFillOnlyTheirShare) {
    MakeImage("Plain", canvas_->GetTransform(), {-80, 0}, {60, 60}, Color::Red);               // x 50..110
    Image* bar = MakeImage("Bar", canvas_->GetTransform(), {60, 0}, {100, 20}, Color::Green);  // x 170..270
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    // 30 % of the bar's 100 pixels is x 170..200, so 190 is green, while 220 lies in the bar's
    // rect but past the fill.
    bar->SetFillAmount(0.3f);
    Draw();
    EXPECT_EQ(At(80, 120), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(30, 120), kBlack);
    EXPECT_EQ(At(190, 120), Color32(0, 255, 0, 255)) << "within the filled 30 %";
    EXPECT_EQ(At(220, 120), kBlack) << "beyond it";
}

TEST_F(CanvasPainterTest, MasksClipWhatIsBelowThemAndGroupsFadeIt) {
    Image* window = MakeImage("Window", canvas_->GetTransform(), {0, 0}, {100, 100}, Color::Blue);  // 110..210
    Mask* mask = window->GetGameObject()->AddComponent<Mask>();
    MakeImage("Inside", window->GetTransform(), {60, 0}, {100, 40}, Color::Red);  // 160..260, clipped at 210
    // x 180 lies in both rects, 230 only in the child's and 130 only in the window's, so each
    // probe answers a different question.
    Draw();
    EXPECT_EQ(At(180, 120), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(230, 120), kBlack) << "outside the mask";
    EXPECT_EQ(At(130, 120), Color32(0, 0, 255, 255)) << "the mask's own graphic";

    mask->SetShowMaskGraphic(false);
    // The group sits on the window, so its alpha must reach the child below: red 255 × 0.5 over
    // black is about 128.
    window->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Draw();
    EXPECT_EQ(At(130, 120), kBlack) << "the mask graphic hidden";
    EXPECT_NEAR(At(180, 120).r, 128, 2) << "half the group's alpha";
}

TEST_F(CanvasPainterTest, HigherSortingOrderCanvasesDrawOverLowerOnes) {
    Canvas* top = MakeCanvas("Top", 5);
    MakeImage("Over", top->GetTransform(), {0, 0}, {40, 40}, Color::Green);
    // The lower canvas gets its image last, so the order in which images are made cannot put green
    // on top. Green covers x 140..180 and red 120..200, which leaves 190 to red alone.
    MakeImage("Under", canvas_->GetTransform(), {0, 0}, {80, 80}, Color::Red);
    Draw();
    EXPECT_EQ(At(160, 120), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(190, 120), Color32(255, 0, 0, 255));
}

TEST_F(CanvasPainterTest, TextIsWrittenInsideItsRect) {
    auto* text = MakeRect("Label", canvas_->GetTransform(), {0, 0}, {200, 40})->GetGameObject()->AddComponent<Text>();
    text->SetText("Potion");
    text->SetFontSize(24);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color::White);
    Draw();
    int lit = 0, outside = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The 200 × 40 rect around the centre (160, 120). Only pixels brighter than half are
            // counted, so faint smoothed edges are neither text nor spill.
            bool in = x >= 60 && x < 260 && y >= 100 && y < 140;
            if (At(x, y).r > 128) (in ? lit : outside)++;
        }
    EXPECT_GT(lit, 50);
    EXPECT_EQ(outside, 0);
}

// A camera canvas is drawn among the world's sprites by sorting order: behind them or over them.
TEST_F(CanvasPainterTest, ACameraCanvasTakesItsPlaceAmongTheSprites) {
    GameObject* cam_go = GameObject::Create("Main Camera");
    cam_go->SetTag(Camera::kMainCameraTag);
    cam_go->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cam_go->AddComponent<Camera>();
    // Half the view's height is 1.2 units, so 240 pixels show 2.4 units, 100 pixels each. The
    // sprite covers x 110..210 and y 70..170, well away from the probe at (20, 20).
    camera->SetOrthographicSize(1.2f);
    camera->SetBackgroundColor(Color::Black);
    Texture2D white(100, 100, Color::White);
    Sprite sprite(&white, Rect(0, 0, 100, 100));
    auto* sr = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sr->SetSprite(&sprite);
    sr->SetColor(Color::Green);
    canvas_->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas_->SetWorldCamera(camera);
    canvas_->SetSortingOrder(-1);
    MakeImage("Backdrop", canvas_->GetTransform(), {0, 0}, {400, 400}, Color::Red);
    Draw();
    EXPECT_EQ(At(160, 120), Color32(0, 255, 0, 255)) << "the sprite over the canvas";
    EXPECT_EQ(At(20, 20), Color32(255, 0, 0, 255)) << "the canvas over the camera's background";
    canvas_->SetSortingOrder(1);
    Draw();
    EXPECT_EQ(At(160, 120), Color32(255, 0, 0, 255)) << "the canvas over the sprite";
}

// Lets a test hand in its GUI calls as a function, to be run from inside OnGUI; without one it
// draws nothing.
class Overlay : public Behaviour {
public:
    std::function<void()> gui;
    void OnGUI() override {
        if (gui) gui();
    }
};

TEST_F(CanvasPainterTest, TheImmediateModeGuiDrawsOverTheCanvases) {
    MakeImage("Under", canvas_->GetTransform(), {0, 0}, {kW, kH}, Color::Red);
    auto* overlay = GameObject::Create("Overlay")->AddComponent<Overlay>();
    overlay->gui = [] {
        GUI::Box({10, 10, 100, 50}, "");
        GUI::Label({150, 10, 150, 50}, "Hello");
    };
    Draw();
    Color32 box = At(60, kH - 35);  // GUI rects count from the top
    EXPECT_NE(box, Color32(255, 0, 0, 255)) << "the box covers the canvas";
    int ink = 0;
    // The label's rect is 10..60 down from the top, which is rows 180..230 from the bottom. Any
    // pixel that is no longer pure red counts as ink.
    for (int x = 150; x < 300; ++x)
        for (int y = kH - 60; y < kH - 10; ++y)
            if (At(x, y) != Color32(255, 0, 0, 255)) ++ink;
    EXPECT_GT(ink, 20) << "the label's text";
}

}  // namespace
}  // namespace engine::sdl
