/*
 * Checks the helpers that turn the camera's view, the screen's safe area and its orientation into
 * positions, anchors, sizes and events. The tests set the screen through Screen, build objects
 * through the fixture and read the result back, stepping frames where a component acts later than
 * its creation. The fixture starts from 1920x1080, so a camera of size 5 at the origin sees 10
 * units of height and 17.7778 of width, and 108 pixels make one unit. Many of the expected numbers
 * below follow from those figures.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "framework/framework_fixture.h"
#include "framework/ui/alignment.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/get_screen.h"
#include "framework/ui/orientation_monitor.h"
#include "framework/ui/safe_area_alignment.h"
#include "framework/ui/safe_area_container.h"
#include "framework/ui/smart_aspect_ratio.h"

namespace QLM::testing {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::Screen;
using engine::Vector3;
using H = Alignment::hAlignment;
using V = Alignment::vAlignment;

class ScreenUtilitiesTest : public FrameworkTest {
protected:
    // The size is set after the base setup, so it is the one a test starts from. Its aspect is
    // 16/9, which gives a half width of 5 * 16 / 9 = 8.8889 units.
    void SetUp() override {
        FrameworkTest::SetUp();
        Screen::SetSize(1920, 1080);
    }
    // An orthographic camera of size 5 at (x, y, -10).
    static Camera* MakeCamera(const char* name, bool main_tag = true, float x = 0, float y = 0) {
        // With main_tag false the camera can be found only by its name or by being the first,
        // which the lookup test relies on.
        GameObject* go = GameObject::Create(name);
        if (main_tag) go->SetTag(Camera::kMainCameraTag);
        go->GetTransform()->SetPosition({x, y, -10});
        return go->AddComponent<Camera>();
    }
    // An object whose component T is set up by `configure` before it wakes.
    template <class T, class F>
    static T* MakeWith(F&& configure, Vector3 at = {0, 0, 3}) {
        GameObject* go = GameObject::Create("Thing");
        // A component added to an active object would wake inside AddComponent, before configure
        // has run, and would act on its default fields. Keeping the object inactive until the
        // fields are set moves the waking to SetActive(true).
        go->SetActive(false);
        go->GetTransform()->SetPosition(at);
        T* c = go->AddComponent<T>();
        configure(*c);
        go->SetActive(true);
        return c;
    }
};

TEST_F(ScreenUtilitiesTest, TheViewEdgesOfA16By9Screen) {
    MakeCamera("Main Camera");
    EXPECT_NEAR(GetScreen::left(), -8.8889f, 1e-3f);
    EXPECT_NEAR(GetScreen::right(), 8.8889f, 1e-3f);
    EXPECT_FLOAT_EQ(GetScreen::top(), 5);
    EXPECT_FLOAT_EQ(GetScreen::bottom(), -5);
    EXPECT_NEAR(GetScreen::width(), 17.7778f, 1e-3f);
    EXPECT_FLOAT_EQ(GetScreen::height(), 10);
    EXPECT_EQ(GetScreen::WorldToScreenPoint({0, 0, 0}), engine::Vector2(960, 540));
    // The z of 10 matches the camera's distance from the plane z = 0, as the camera stands at z =
    // -10. The top right corner of the screen must give back the right edge of the view.
    EXPECT_NEAR(GetScreen::ScreenToWorldPoint({1920, 1080, 10}).x, 8.8889f, 1e-3f);
}

// The cameras are added in rising order of precedence, so each lookup has to move on to the newest
// one. A result remembered from an earlier call would fail here.
TEST_F(ScreenUtilitiesTest, TheCameraIsTheMainOneElseTheOneNamedMainCameraElseTheFirst) {
    Camera* first = MakeCamera("Side", false);
    EXPECT_EQ(GetScreen::FindCamera(), first);
    // This one has no tag either, so it can win over the older camera by its name alone.
    Camera* named = MakeCamera("Main Camera", false);
    EXPECT_EQ(GetScreen::FindCamera(), named);
    Camera* tagged = MakeCamera("Tagged");
    EXPECT_EQ(GetScreen::FindCamera(), tagged);
}

TEST_F(ScreenUtilitiesTest, WithoutACameraTheEdgesAreZeroAndTheErrorSaysWhy) {
    EXPECT_EQ(GetScreen::FindCamera(), nullptr);
    EXPECT_EQ(GetScreen::left(), 0);
    EXPECT_EQ(GetScreen::width(), 0);
    EXPECT_EQ(GetScreen::WorldToScreenPoint({1, 1, 0}), engine::Vector2(0, 0));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "GetScreen: there is no camera in the scene"));
    // The start position is away from zero on purpose: the edges read as 0 without a camera, so an
    // alignment that went ahead would move x to 0 instead of leaving 1.
    auto* pinned = MakeWith<Alignment>([](Alignment& a) { a.hAlign = H::right; }, {1, 2, 3});
    EXPECT_EQ(pinned->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Alignment on 'Thing': no camera to align to"));
}

TEST_F(ScreenUtilitiesTest, AlignmentPlacesOnTheEdgesAndItsOffsetsAreTheInverse) {
    Camera* camera = MakeCamera("Main Camera", true, 1, 2);  // view x -7.89..9.89, y -3..7
    // The camera stands at x = 1, so the right edge is 1 + 8.8889 = 9.8889 and the left edge is 1
    // - 8.8889, written below as 2 - right.
    const float right = 1 + 5 * 16.0f / 9;
    struct Case {
        H h;
        V v;
        float xo, yo;
        float x, y;
    };
    // Edge offsets are world units added to the edge: top 7 with -1 gives 6. Centre-relative
    // offsets are fractions of the half view: x = 1 + 0.5 * 8.8889 = 5.4444 and y = 2 - 0.5 * 5 =
    // -0.5. An axis set to none keeps its old coordinate whatever its offset, so the 9 in the last
    // row leaves x at 0.25.
    const Case cases[] = {
        {H::right, V::none, -1, 0, right - 1, 0.5f},
        {H::centerRelative, V::centerRelative, 0.5f, -0.5f, 1 + (right - 1) / 2, 2 - 2.5f},
        {H::left, V::top, 1, -1, 2 - right + 1, 6},
        {H::center, V::bottom, 0.5f, 0.5f, 1.5f, -2.5f},
        {H::none, V::center, 9, 0, 0.25f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.h) << "/" << static_cast<int>(c.v));
        Vector3 p = Alignment::CalculatePosition({0.25f, 0.5f, 3}, camera, c.h, c.v, c.xo, c.yo);
        EXPECT_NEAR(p.x, c.x, 1e-4f);
        EXPECT_NEAR(p.y, c.y, 1e-4f);
        EXPECT_EQ(p.z, 3);
        engine::Vector2 back = Alignment::CalculateOffsetForPosition(p, camera, c.h, c.v);
        // An axis set to none has no edge to measure from, so its offset comes back as 0 and not
        // as the value passed in. The last row puts in 9 and gets 0.
        EXPECT_NEAR(back.x, c.h == H::none ? 0 : c.xo, 1e-4f);
        EXPECT_NEAR(back.y, c.v == V::none ? 0 : c.yo, 1e-4f);
    }
}

// By default the alignment is applied while the object wakes. With awakeApply off it waits for the
// first frame, so the two objects differ until Frames(1).
TEST_F(ScreenUtilitiesTest, AlignmentAppliesOnCreationOrOnTheFirstFrame) {
    MakeCamera("Main Camera");
    auto* early = MakeWith<Alignment>([](Alignment& a) { a.vAlign = V::top; });
    auto* late = MakeWith<Alignment>([](Alignment& a) {
        a.vAlign = V::top;
        a.awakeApply = false;
    });
    // The offsets of 1 and -1 are whole half views here, so the object lands in the bottom right
    // corner at (8.8889, -5).
    auto* relative = MakeWith<Alignment>([](Alignment& a) {
        a.relative = true;
        a.xOffset = 1;
        a.yOffset = -1;
    });
    EXPECT_FLOAT_EQ(early->GetTransform()->Position().y, 5);
    EXPECT_FLOAT_EQ(late->GetTransform()->Position().y, 0);
    EXPECT_NEAR(relative->GetTransform()->Position().x, 8.8889f, 1e-3f) << "both axes centre-relative";
    EXPECT_FLOAT_EQ(relative->GetTransform()->Position().y, -5);
    Frames(1);
    EXPECT_FLOAT_EQ(late->GetTransform()->Position().y, 5);

    late->GetTransform()->SetPosition({2, 1, 0});
    // The current place is turned into centre-relative offsets, here 2 / 8.8889 = 0.225 and 1 / 5
    // = 0.2. Applying them again must therefore give the same point; the earlier top alignment
    // would have moved y back to 5.
    late->GetRelativePosition();
    EXPECT_EQ(late->hAlign, H::centerRelative);
    late->SetAlignment();
    EXPECT_EQ(late->GetTransform()->Position(), Vector3(2, 1, 0)) << "it stays where it was";
}

TEST_F(ScreenUtilitiesTest, SafeAreaAlignmentFollowsTheSafeAreaOrTheView) {
    Camera* camera = MakeCamera("Main Camera");
    Screen::SetSafeArea({96, 0, 1728, 1080});  // a notch of 96 px on either side: 0.444 units
    using SH = SafeAreaAlignment::hAlignment;
    using SV = SafeAreaAlignment::vAlignment;
    // 1080 pixels cover 10 units, so 96 pixels are 96 / 108 = 0.8889 units.
    const float inset = 96.0f / 108;
    // The last argument picks the safe area or the whole view. With it set, x is -8.8889 + 0.8889
    // + 0.5 = -7.5; without it, the same call gives -8.3889.
    Vector3 safe = SafeAreaAlignment::CalculatePosition({0, 0, 1}, camera, SH::left, SV::top, 0.5f, 0, true);
    EXPECT_NEAR(safe.x, -8.8889f + inset + 0.5f, 1e-3f);
    EXPECT_NEAR(safe.y, 5, 1e-3f);
    EXPECT_EQ(safe.z, 1);
    Vector3 view = SafeAreaAlignment::CalculatePosition({0, 0, 1}, camera, SH::left, SV::top, 0.5f, 0, false);
    EXPECT_NEAR(view.x, -8.8889f + 0.5f, 1e-3f);
    // The point was placed against the safe area but is measured from the view's left edge, so the
    // notch is part of the offset: 0.8889 + 0.5 = 1.3889. Feeding this offset back with the safe
    // area switched on would count the notch twice.
    EXPECT_NEAR(SafeAreaAlignment::CalculateOffsetForPosition(safe, camera, SH::left, SV::none).x, inset + 0.5f, 1e-3f)
        << "offsets are against the view";
    EXPECT_NEAR(SafeAreaContainer::left(), -8.8889f + inset, 1e-3f);
    // The two notches are equally wide, so the safe area keeps the view's centre.
    EXPECT_NEAR(SafeAreaContainer::CenterSafeAreaWorld().x, 0, 1e-3f);
}

TEST_F(ScreenUtilitiesTest, TheSafeAreaContainerFitsItsRectAndFollowsChanges) {
    Screen::SetSafeArea({96, 40, 1728, 1000});
    engine::RectTransform* canvas = nullptr;
    CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, canvas);
    engine::RectTransform* rect = nullptr;
    GameObject* go = CanvasConstructor::AddObject("Safe", canvas, rect);
    // The object is kept inactive so that ignoreY is already set when the container first fits its
    // rect.
    go->SetActive(false);
    go->AddComponent<SafeAreaContainer>()->ignoreY = true;
    go->SetActive(true);
    // Anchors are fractions of the screen: 96 / 1920 = 0.05 and (96 + 1728) / 1920 = 0.95. The
    // vertical margins of 40 pixels are left out because of ignoreY.
    EXPECT_NEAR(rect->AnchorMin().x, 0.05f, 1e-5f);
    EXPECT_NEAR(rect->AnchorMax().x, 0.95f, 1e-5f);
    EXPECT_EQ(rect->AnchorMin().y, 0) << "the full height";
    EXPECT_EQ(rect->AnchorMax().y, 1);

    Screen::SetSafeArea({0, 0, 1920, 1080});
    // Nobody calls the container here; it has to notice the changed safe area by itself on the
    // next frame.
    Frames(1);
    EXPECT_EQ(rect->AnchorMin().x, 0);
}

TEST_F(ScreenUtilitiesTest, OnAScreenOfNoSizeTheFitWaitsForTheNextFrame) {
    engine::RectTransform* canvas = nullptr;
    CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, canvas);
    engine::RectTransform* rect = nullptr;
    CanvasConstructor::AddObject("Safe", canvas, rect);
    // Anchors are found by dividing by the screen size, which is impossible at 0. The fit
    // therefore leaves the anchors alone and tries again on later frames.
    Screen::SetSize(0, 0);
    SafeAreaContainer::Refresh(engine::Rect(10, 10, 100, 100), rect, false, false);
    const engine::Vector2 before = rect->AnchorMin();
    Frames(3);
    EXPECT_EQ(rect->AnchorMin(), before) << "still waiting";
    Screen::SetSize(200, 100);
    Screen::SetSafeArea({20, 0, 160, 100});
    Frames(1);
    // The rect passed to Refresh would give 10 / 200 = 0.05. The expected 20 / 200 = 0.1 shows
    // that the delayed fit reads the safe area again.
    EXPECT_NEAR(rect->AnchorMin().x, 0.1f, 1e-5f) << "the safe area of the frame it ran in";
    EXPECT_NEAR(rect->AnchorMax().x, 0.9f, 1e-5f);

    // This object is made outside the canvas and has no UI rect, so the container can only report
    // the problem.
    GameObject* plain = GameObject::Create("Plain");
    plain->AddComponent<SafeAreaContainer>();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "SafeAreaContainer on 'Plain' needs a UI rect to fit"));
}

// One screen and its outcome. The size is read as soon as the object wakes, and whether the
// component is still there one frame later.
struct AspectCase {
    int w, h;
    float size;  // the camera's size after the fit, from 5
    bool stays;  // the component is still there
};

TEST_F(ScreenUtilitiesTest, SmartAspectRatioFitsTheCameraOnceByItsTable) {
    // A kept width needs size = 5 * (16/9) / aspect. Half-way entries divide by the mean of the
    // default aspect and the entry's own: for 13:6 that is (1.7778 + 2.1667) / 2 = 1.9722, giving
    // about 4.507, and for 4:3 it is 1.5556, giving about 5.714.
    const float wide = 5 * (16.0f / 9) / ((16.0f / 9 + 2340.0f / 1080) / 2);
    const float tablet = 5 * (16.0f / 9) / ((16.0f / 9 - 4.0f / 3) * 0.5f + 4.0f / 3);
    const AspectCase cases[] = {
        {2340, 1080, wide, false},   // 13:6, half-way
        {2048, 1536, tablet, false},  // only 4:3 matches
        {1920, 1080, 5, true},       // exactly the default
        {1080, 1920, 5, false},      // portrait: 16:9 keeps the height
        {1000, 1000, 5, false},      // square: no entry
        {1920, 1200, 5 * (16.0f / 9) / 1.6f, false},  // 16:10 keeps the default width
    };
    for (const AspectCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        GameObject* go = GameObject::Create("Main Camera");
        go->SetActive(false);
        auto* camera = go->AddComponent<Camera>();
        go->AddComponent<SmartAspectRatio>();
        go->SetActive(true);
        EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-4f);
        // The component removes itself after its one fit, which shows only once a frame has
        // passed. In this table just the exact default aspect keeps it.
        Frames(1);
        EXPECT_EQ(go->GetComponent<SmartAspectRatio>() != nullptr, c.stays);
        // Destroy takes effect with the frame that follows, so that frame must run before the next
        // row makes another camera of the same name.
        engine::Object::Destroy(go);
        Frames(1);
    }
}

TEST_F(ScreenUtilitiesTest, OrientationFlipsAreReportedOnlyWhenTheAppMayRotateBothWays) {
    int flips = 0;
    OrientationMonitor::Handler count([&] { ++flips; });
    OrientationMonitor::OnOrientationChanged += count;
    EXPECT_FALSE(OrientationMonitor::HasAgent()) << "landscape only: dropped";

    Screen::SetAutorotateToPortrait(true);
    // The first subscription was dropped, so adding the same handler again leaves it registered
    // once. Were both kept, the first flip would count 2.
    OrientationMonitor::OnOrientationChanged += count;
    ASSERT_TRUE(OrientationMonitor::HasAgent());
    EXPECT_TRUE(OrientationMonitor::IsLandscape());
    // A frame without a change must not count as a flip, not even the first one the agent sees.
    Frames(1);
    EXPECT_EQ(flips, 0);
    Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    // The agent compares orientations once a frame, so a flip is reported with the next frame and
    // not inside SetOrientation.
    Frames(1);
    EXPECT_EQ(flips, 1);
    EXPECT_FALSE(OrientationMonitor::IsLandscape());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Changed"));
    Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    Frames(1);
    EXPECT_EQ(flips, 2);

    // Removing the last handler disables the agent but does not destroy it, so the next flip
    // passes unseen and the count stays at 2.
    OrientationMonitor::OnOrientationChanged -= count;
    EXPECT_FALSE(OrientationMonitor::Agent()->Enabled());
    Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    Frames(1);
    EXPECT_EQ(flips, 2);
}

}  // namespace
}  // namespace QLM::testing
