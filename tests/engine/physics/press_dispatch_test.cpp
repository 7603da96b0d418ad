#include "engine/physics/press_dispatch.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/box_collider2d.h"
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

}  // namespace
}  // namespace engine
