#include "engine/physics/press_dispatch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "support/render_fixture.h"

namespace engine {
namespace {

// Writes down the press messages its object hears.
class PressLog : public Behaviour {
public:
    void OnMouseDown() override { events.push_back("down"); }
    void OnMouseDrag() override { events.push_back("drag"); }
    void OnMouseUp() override { events.push_back("up"); }
    void OnMouseUpAsButton() override { events.push_back("button"); }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

class PressDispatchTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        testing::EngineFixture::SetUp();
        MakeCamera(5);  // 1920 × 1080: 108 pixels a unit, the origin at the screen's centre
    }
    PressLog* Pressable(const std::string& name, Vector3 at, const std::string& layer = "", int order = 0) {
        GameObject* go = MakeObject(name, at);
        if (!layer.empty()) {
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->SetSprite(MakeSprite());
            sr->SetSortingLayerName(layer);
            sr->SetSortingOrder(order);
        }
        go->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        return go->AddComponent<PressLog>();
    }
    static Vector2 ScreenOf(Vector3 world) { return Vector2(Camera::Main()->WorldToScreenPoint(world)); }
};

TEST_F(PressDispatchTest, ThePressReachesTheTopMostColliderBySorting) {
    PressLog* back = Pressable("back", {0, 0, 0}, "FarLayer", 50);
    PressLog* front = Pressable("front", {0.5f, 0, 5}, "NearLayer", 0);  // farther in z, drawn on top
    PressLog* plain = Pressable("plain", {0, 0, -5});                    // nearest, but draws nothing
    Frames(1);
    Vector2 at = ScreenOf({0.2f, 0, 0});
    Input::QueuePointerDown(at);
    Frames(1);
    Frames(1);  // held
    Input::QueuePointerUp(at);
    Frames(1);
    EXPECT_EQ((Events{"down", "drag", "button", "up"}), front->events);
    EXPECT_TRUE(back->events.empty());
    EXPECT_TRUE(plain->events.empty());
}

TEST_F(PressDispatchTest, APressAndAReleaseInOneFrameGiveDownThenUpTheNextFrame) {
    PressLog* log = Pressable("button", {0, 0, 0}, "Default");
    Frames(1);
    Vector2 at = ScreenOf({0, 0, 0});
    Input::QueuePointerDown(at);
    Input::QueuePointerUp(at);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Events{"down"}, log->events);
    Frames(1);
    EXPECT_EQ((Events{"down", "button", "up"}), log->events);
}

TEST_F(PressDispatchTest, ReleasingAwayFromTheColliderIsNotAButtonPress) {
    PressLog* log = Pressable("button", {0, 0, 0}, "Default");
    Frames(1);
    Input::QueuePointerDown(ScreenOf({0, 0, 0}));
    Frames(1);
    Input::QueuePointerMove(ScreenOf({6, 0, 0}));
    Frames(1);
    Input::QueuePointerUp(ScreenOf({6, 0, 0}));
    Frames(1);
    EXPECT_EQ((Events{"down", "drag", "up"}), log->events);
}

TEST_F(PressDispatchTest, AnInterceptorTakesThePressAndDisabledBehavioursHearNothing) {
    PressLog* log = Pressable("button", {0, 0, 0}, "Default");
    bool ui_hit = true;
    int id = PressDispatch::AddInterceptor([&](const PointerPress&) { return ui_hit; });
    Frames(1);
    Vector2 at = ScreenOf({0, 0, 0});
    Input::QueuePointerDown(at);
    Frames(1);
    Input::QueuePointerUp(at);
    Frames(1);
    EXPECT_TRUE(log->events.empty());  // neither the press nor its release

    PressDispatch::RemoveInterceptor(id);
    log->SetEnabled(false);
    Input::QueuePointerDown(at);
    Frames(1);
    EXPECT_TRUE(log->events.empty());
    EXPECT_EQ(log->GetGameObject()->GetComponent<Collider2D>(), PressDispatch::Pressed());
}

// A shop seen through a perspective camera at (0, 0, -10): colliders off its axis and at several
// depths, drawing nothing, so the one nearer the camera is on top where two overlap.
class PerspectivePressTest : public PressDispatchTest {
protected:
    void SetUp() override {
        PressDispatchTest::SetUp();
        Camera::Main()->SetOrthographic(false);
        Camera::Main()->SetFieldOfView(60);
        for (const auto& [name, at] : kColliders) logs_[name] = Pressable(name, at);
        Frames(1);
    }
    static constexpr std::pair<const char*, Vector3> kColliders[] = {
        {"counter", {0, 0, 0}},       // on the axis
        {"jar", {5, 2.5f, 0}},        // off the axis, in the counter's plane
        {"book", {-8, -3, 6}},        // farther
        {"lamp", {1.2f, -1.2f, -4}},  // nearer, in front of a corner of the counter
        {"ghost", {0, 0, -20}},       // behind the camera: never seen
    };
    std::map<std::string, PressLog*> logs_;
};

TEST_F(PerspectivePressTest, APressReachesTheColliderSeenUnderThePointer) {
    for (const auto& [name, at] : kColliders) {
        if (std::string(name) == "ghost") continue;
        SCOPED_TRACE(name);
        for (auto& [n, log] : logs_) log->events.clear();
        Vector2 screen = ScreenOf(at);
        Input::QueuePointerDown(screen);
        Frames(1);
        Input::QueuePointerUp(screen);
        Frames(1);
        for (auto& [n, log] : logs_)
            EXPECT_EQ(log->events, n == name ? (Events{"down", "button", "up"}) : Events{}) << n;
    }
}

TEST_F(PerspectivePressTest, EachPlaneIsMetWhereThePointersRayCrossesIt) {
    // Beside the jar in its plane, but where the ray reaches the book's plane nothing stands.
    EXPECT_EQ(PressDispatch::HitTest(ScreenOf({5, 4, 0})), nullptr);
    // The screen's centre looks along the axis: the counter, not what lies behind the camera.
    EXPECT_EQ(PressDispatch::HitTest(ScreenOf({0, 0, 0})), logs_["counter"]->GetComponent<Collider2D>());
    // The lamp hides the corner of the counter behind it: both are under the pointer there.
    Vector3 lamp_corner(0.4f, -0.4f, -4);
    ASSERT_EQ(Physics2D::OverlapPoint({0.4f * 10 / 6, -0.4f * 10 / 6}, Physics2D::kAllLayers, 0, 0),
              logs_["counter"]->GetComponent<Collider2D>());
    EXPECT_EQ(PressDispatch::HitTest(ScreenOf(lamp_corner)), logs_["lamp"]->GetComponent<Collider2D>());
}

}  // namespace
}  // namespace engine
