/*
 * Checks how anchors, pivot, anchored position and size delta turn into a rect, and that this data
 * survives scaling, reparenting, copying and a change of camera. Tests set one side of the
 * relation and read the other, as local rects, world positions or screen rects. A rect with no
 * canvas above it reports its world coordinates as its screen rect.
 */
#include "engine/ui/rect_transform.h"

#include "engine/data/scene_file.h"
#include "engine/data/instantiate.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class RectTransformTest : public UiTest {};

struct ScreenCase {
    int width, height;
    float scale;          // expected scale factor
    Rect stretched, corner;  // expected screen rects
};

// A reference of 800 x 600 in expand mode fits the whole reference area on the screen.
TEST_F(RectTransformTest, StretchedAndPointAnchorsUnderAScaledCanvas) {
    const ScreenCase cases[] = {
        {1600, 1200, 2.0f, {20, 20, 1560, 1160}, {1380, 1080, 200, 100}},
        {1920, 1080, 1.8f, {18, 18, 1884, 1044}, {1722, 972, 180, 90}},
    };
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Expand takes the smaller of the two ratios. For 1920 x 1080 they are 2.4 and 1.8, so the
    // scale is 1.8 and the margin of 10 units becomes 18 pixels, leaving 1884 x 1044.
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    scaler->SetReferenceResolution({800, 600});
    Transform* root = canvas->GetTransform();
    // 10 units in from every edge, and a 100 x 50 box 10 units from the upper-right corner.
    RectTransform* stretched = MakeRect("Stretched", root, {0, 0}, {1, 1}, {0, 0}, {-20, -20});
    // With the pivot at (1, 1) the anchored position is that of the box's own upper-right corner.
    // At scale 1.8 its left edge is at 1920 - 18 - 180 = 1722.
    RectTransform* corner = MakeRect("Corner", root, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1, 1});

    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        // The same rects serve both cases, so the frame has to carry the new screen size through
        // the scaler to them.
        Frames(1);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        ExpectRect(RectTransformUtility::ScreenRect(stretched), c.stretched);
        ExpectRect(RectTransformUtility::ScreenRect(corner), c.corner);
        EXPECT_EQ(corner->AnchoredPosition(), Vector2(-10, -10)) << "the anchored position is the data, the place follows";
    }
}

TEST_F(RectTransformTest, OffsetsAndCornersFollowAnchorsAndPivot) {
    RectTransform* parent = MakeRect("Parent", nullptr, {0, 0}, {200, 100});
    RectTransform* child = MakeRect("Child", parent, {0, 0}, {0.5f, 1}, {5, 0}, {-10, -20});
    // Left half of the parent, 10 narrower and 20 shorter, moved 5 right.
    ExpectRect(child->GetRect(), {-45, -40, 90, 80});
    // The offsets are the distances of the rect's corners from the anchor corners. The anchors
    // span x -100 to 0 and y -50 to 50, the child -90 to 0 and -40 to 40, which gives (10, 10) and
    // (0, -10).
    EXPECT_EQ(child->OffsetMin(), Vector2(10, 10));
    EXPECT_EQ(child->OffsetMax(), Vector2(0, -10));
    child->SetOffsetMin({0, 0});
    EXPECT_EQ(child->SizeDelta(), Vector2(0, -10));
    EXPECT_EQ(child->OffsetMax(), Vector2(0, -10)) << "moving one corner keeps the other";
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], Vector3(-100, -50, 0));
    EXPECT_EQ(corners[2], Vector3(0, 40, 0));

    // The parent grows: the stretched child grows with it; the pivot moves the rect, not the data.
    parent->SetSizeDelta({400, 100});
    ExpectRect(RectTransformUtility::ScreenRect(child), {-200, -50, 200, 90});
    // The anchored position stays at (0, -5) but now places the lower-left corner instead of the
    // centre, measured from the anchors' lower-left corner at y -50. The rect therefore drops from
    // -50 to -55.
    child->SetPivot({0, 0});
    EXPECT_EQ(child->AnchoredPosition(), Vector2(0, -5));
    ExpectRect(RectTransformUtility::ScreenRect(child), {-200, -55, 200, 90});
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredPositionOrWorldPose) {
    RectTransform* a = MakeRect("A", nullptr, {0, 0}, {100, 100});
    RectTransform* b = MakeRect("B", nullptr, {300, 0}, {100, 100});
    RectTransform* child = MakeRect("Child", a, {0, 0}, {0, 0}, {10, 10}, {20, 20});
    EXPECT_EQ(child->Position(), Vector3(-40, -40, 0));

    // Without keeping the world pose the child holds its 10 units from the parent's lower-left
    // corner: 300 - 50 + 10 = 260.
    child->SetParent(b, false);
    EXPECT_EQ(child->AnchoredPosition(), Vector2(10, 10));
    EXPECT_EQ(child->Position(), Vector3(260, -40, 0));

    // Keeping the pose rewrites the data instead: x 260 is 310 from the left edge of A at -50.
    child->SetParent(a, true);
    EXPECT_EQ(child->Position(), Vector3(260, -40, 0));
    EXPECT_EQ(child->AnchoredPosition(), Vector2(310, 10));

    // Moving the transform directly moves the anchored position with it (tweens do this).
    child->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(child->AnchoredPosition(), Vector2(50, 50));
}

TEST_F(RectTransformTest, SceneDataAndCopiesKeepTheRect) {
    Json doc = Json::parse(R"({"objects": [{"name": "Panel", "transform": {"type": "RectTransform",
        "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "children": [{"name": "Title", "transform": {"type": "RectTransform", "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -8], "sizeDelta": [300, 40]}}]}]})");
    std::vector<GameObject*> roots;
    ASSERT_TRUE(SceneFile::Build(doc, roots, "test"));
    Canvas* canvas = MakeCanvas();
    GameObject* panel = Instantiate(roots[0], canvas->GetTransform(), false);
    Object::DestroyImmediate(roots[0]);
    auto* title = dynamic_cast<RectTransform*>(panel->GetTransform()->Find("Title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->AnchoredPosition(), Vector2(0, -8));
    // The title hangs from the top middle of the 800 x 600 screen: its top is at 600 - 8 = 592,
    // its bottom at 552, and its left edge at 400 - 150 = 250.
    ExpectRect(RectTransformUtility::ScreenRect(title), {250, 552, 300, 40});
}

TEST_F(RectTransformTest, CameraCanvasFillsTheCamerasView) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(Camera::kMainCameraTag);
    eye->GetTransform()->SetPosition({3, 0, -10});
    auto* camera = eye->AddComponent<Camera>();  // 10 units high on 600 pixels
    Canvas* canvas = MakeCanvas();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    // The camera stands at z -10, so a distance of 10 puts the canvas at z 0.
    canvas->SetPlaneDistance(10);
    canvas->SetWorldCamera(camera);
    RectTransform* rect = MakeRect("Button", canvas->GetTransform(), {100, 0}, {100, 100});
    rect->GetGameObject()->AddComponent<Image>();
    int clicks = 0;
    rect->GetGameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    EXPECT_EQ(canvas->GetTransform()->Position(), Vector3(3, 0, 0));
    EXPECT_NEAR(rect->Position().x, 3 + 100.0f / 60, 1e-4f) << "a canvas unit is a screen pixel's share of the view";
    ExpectRect(RectTransformUtility::ScreenRect(rect), {450, 250, 100, 100});
    Tap({500, 300});
    EXPECT_EQ(clicks, 1);

    // The view is now 20 units high, 30 pixels a unit instead of 60. The canvas grows in the world
    // to match, so the button's world offset doubles while its screen rect stays the same.
    camera->SetOrthographicSize(10);  // the camera zooms out: the canvas still fills its view
    Frames(1);
    ExpectRect(RectTransformUtility::ScreenRect(rect), {450, 250, 100, 100});
    EXPECT_NEAR(rect->Position().x, 3 + 100.0f / 30, 1e-4f);
}

}  // namespace
}  // namespace engine
