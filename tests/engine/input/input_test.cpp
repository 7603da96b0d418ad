/*
 * Drives Input with queued pointer and key events and checks the state seen after each frame, then
 * the gesture events and world points built on top of it. Queue calls only line events up;
 * Frames(1) runs the frame in which they take effect. Flags for a press or a release last for that
 * one frame, while held state lasts until the release.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/input/touch_gestures.h"
#include "support/render_fixture.h"

namespace engine {
namespace {

class InputTest : public testing::EngineFixture {};

TEST_F(InputTest, PointerFlagsLastOneFrame) {
    Input::QueuePointerDown({100, 200});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // A pointer queued without a finger number acts as button 0 and leaves the other buttons
    // alone.
    EXPECT_FALSE(Input::GetMouseButton(1));
    ASSERT_EQ(1, Input::TouchCount());
    EXPECT_EQ(TouchPhase::Began, Input::GetTouch(0).phase);

    Input::QueuePointerMove({110, 190});
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // From (100, 200) to (110, 190) is a delta of (10, -10).
    EXPECT_EQ(Vector2(10, -10), Input::MouseDelta());
    EXPECT_EQ(TouchPhase::Moved, Input::GetTouch(0).phase);
    EXPECT_EQ(Vector2(10, -10), Input::GetTouch(0).deltaPosition);
    Frames(1);
    EXPECT_EQ(TouchPhase::Stationary, Input::GetTouch(0).phase);

    Input::QueuePointerUp({110, 190});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(TouchPhase::Ended, Input::GetTouch(0).phase);  // seen for the frame it ended
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // The touch is dropped one frame after it ended, but the mouse position stays where the
    // pointer was last seen.
    EXPECT_EQ(0, Input::TouchCount());
    EXPECT_EQ(Vector3(110, 190, 0), Input::MousePosition());
}

TEST_F(InputTest, DownAndUpCanBothBeSetInOneFrame) {
    Input::QueuePointerDown({5, 5});
    Input::QueuePointerUp({5, 5});
    Input::QueuePointerDown({7, 7}, 3);  // a second finger stays down
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    ASSERT_EQ(2, Input::TouchCount());
    // The argument of GetTouch is a place in the list, not a finger number: finger 3 sits at index
    // 1.
    EXPECT_EQ(3, Input::GetTouch(1).fingerId);
    EXPECT_TRUE(Input::GetTouch(1).held);
    Frames(1);
    // The ended first touch is gone, so one touch is left at index 0 and index 1 is out of range.
    EXPECT_EQ(1, Input::TouchCount());
    EXPECT_THROW(Input::GetTouch(1), ArgumentException);
}

TEST_F(InputTest, KeysAndTheBackKey) {
    EXPECT_EQ(KeyCode::Escape, KeyCodeFromName("back"));
    EXPECT_EQ(KeyCode::Escape, kBackKey);
    EXPECT_EQ(KeyCode::Q, KeyCodeFromName("Q"));
    EXPECT_EQ(KeyCode::Alpha7, KeyCodeFromName("7"));
    EXPECT_EQ(KeyCode::F12, KeyCodeFromName("f12"));
    // An unknown name gives None instead of throwing.
    EXPECT_EQ(KeyCode::None, KeyCodeFromName("f13"));
    // Two names lead to Escape, but the way back yields "escape" and not "back".
    EXPECT_EQ("escape", KeyCodeName(KeyCode::Escape));

    Input::QueueKeyDown(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(kBackKey));
    EXPECT_TRUE(Input::GetKey(kBackKey));
    EXPECT_TRUE(Input::AnyKeyDown());
    Input::QueueKeyDown(KeyCode::Escape);  // a repeat is not a new press
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(kBackKey));
    Input::QueueKeyUp(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(kBackKey));
    EXPECT_FALSE(Input::GetKey(kBackKey));
}

// Records the gestures it is given.
struct GestureLog {
    void Start(const Gesture& g) { events.push_back("start " + std::to_string(g.fingerIndex)); }
    void Down(const Gesture& g) { events.push_back("down " + std::to_string(g.fingerIndex)); }
    void Up(const Gesture& g) { events.push_back("up " + std::to_string(g.fingerIndex)); }
    std::vector<std::string> events;
};

TEST_F(InputTest, GesturesStartHoldEveryFrameAndLift) {
    GestureLog log;
    TouchGestures::OnTouchStart().Add({&log, &GestureLog::Start});
    TouchGestures::OnTouchDown().Add({&log, &GestureLog::Down});
    TouchGestures::OnTouchUp().Add({&log, &GestureLog::Up});
    Input::QueuePointerDown({10, 10});
    Frames(1);
    Frames(1);
    Input::QueuePointerUp({10, 10});
    Input::QueuePointerDown({20, 20}, 1);
    Input::QueuePointerUp({20, 20}, 1);  // a tap inside one frame
    Frames(1);
    // Frame one gives "start 0" and "down 0", and frame two another "down 0". In frame three the
    // lifted finger gives only "up 0", with no further "down", and the tap gives "start 1" and "up
    // 1" with no "down" between them.
    EXPECT_EQ((std::vector<std::string>{"start 0", "down 0", "down 0", "up 0", "start 1", "up 1"}), log.events);

    // The handler is found by its object and method, so an equal pair built afresh removes the one
    // added earlier.
    TouchGestures::OnTouchDown().Remove({&log, &GestureLog::Down});
    log.events.clear();
    Input::QueuePointerDown({10, 10});
    Frames(1);
    EXPECT_EQ((std::vector<std::string>{"start 0"}), log.events);
}

TEST_F(InputTest, AGestureGivesItsWorldPointInFrontOfTheMainCamera) {
    MakeCamera(5, 2, 0);
    Gesture g;
    // The centre of a 1920 × 1080 screen looks straight along the camera's axis, so the point
    // found has the camera's own x of 2.
    g.position = {960, 540};
    Vector3 p = g.GetTouchToWorldPoint(10);
    EXPECT_NEAR(2, p.x, 1e-4f);
    EXPECT_NEAR(0, p.z, 1e-4f);  // the camera stands at z = -10
    // A plain number is a distance from the camera, but a Vector3 supplies the plane through its
    // z: the result is 5, not -10 + 5 = -5.
    EXPECT_NEAR(5, g.GetTouchToWorldPoint(Vector3(0, 0, 5)).z, 1e-4f);
}

}  // namespace
}  // namespace engine
