/*
 * Checks the on-screen test overlay by queuing pointer events, running frames and reading the
 * fields the overlay keeps. Each test starts with a fresh overlay on the services object that has
 * already run one frame, and finds its buttons from the main button's rectangle. The log and the
 * scene's event system are shared with the rest of the game, so the tests also check that a
 * destroyed overlay lets go of them.
 */
#include "services/devtools/test_helper.h"

#include <gtest/gtest.h>

#include <string>

#include "audio/audio_controller_base.h"
#include "audio/audio_stream_container.h"
#include "devtools_fixture.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/event_system.h"
#include "framework/services/service_container.h"

namespace QLM {
namespace {

using Helper = HiddenInformation::TestHelper;

class TestHelperTest : public testing::DevtoolsTest {
protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        helper = ServiceContainer::AddComponent<Helper>();
        Step();
    }
    // A press and a release at a GUI point (y from the top), a frame each.
    void Click(engine::Vector2 gui) {
        Press(gui);
        Release(gui);
    }
    void Press(engine::Vector2 gui) {
        engine::Input::QueuePointerDown(Screen(gui));
        Step();
    }
    void Release(engine::Vector2 gui) {
        engine::Input::QueuePointerUp(Screen(gui));
        Step();
    }
    // GUI points count y from the top, input counts it from the bottom: on a screen 600 high, a
    // GUI y of 10 becomes 590.
    static engine::Vector2 Screen(engine::Vector2 gui) { return {gui.x, static_cast<float>(engine::Screen::Height()) - gui.y}; }
    // The point of the slider that stands for the raw value (0 to 6); its thumb is 12 wide.
    engine::Vector2 Slider(float value) const {
        const engine::Rect& b = helper->mainBtnRect;
        const float left = b.x + 1.1f * b.width, width = 3 * b.width;
        // The thumb's centre travels from 6 inside the left end to 6 inside the right end. Value 0
        // gives left + 6, value 3 the middle of the slider and value 6 its right end less 6.
        return {left + 6 + value / 6 * (width - 12), b.y + b.height / 2};
    }

    Helper* helper = nullptr;
};

TEST_F(TestHelperTest, OnlyErrorsAreListedWithTheirFirstThreeStackLines) {
    engine::Debug::Log("plain");
    engine::Debug::LogWarning("warning");
    EXPECT_EQ(helper->errorsCount, 0);
    // The blank line is skipped, the carriage return is dropped, and D is the fourth line with
    // text, so it is left out.
    engine::Debug::Write(engine::LogType::Error, "broken", "at A\n\nat B\r\nat C\nat D");
    engine::Debug::Write(engine::LogType::Exception, std::string(120, 'x'), std::string(60, 's'));
    EXPECT_EQ(helper->errorsCount, 2);
    EXPECT_EQ(helper->errorsList, "-- broken\n > at A\n > at B\n > at C\n\n-- " + std::string(120, 'x') + "\n > " + std::string(60, 's') +
                                      "\n\n");
    // The 120 characters of the message need two more lines (120 / 55) and the 60 of the stack
    // line one more; the short first error adds none.
    EXPECT_EQ(helper->additionalLine, 2 + 1) << "a wrapped line per 55 characters";

    engine::Object::Destroy(helper);
    Step();
    engine::Debug::LogError("after");  // nobody listens any more
}

TEST_F(TestHelperTest, TheBlockIsRebuiltOnceASecondWithTheFrameRateInColour) {
    struct Case {
        float frame;
        const char* fps;
    };
    // Powers of two are exact as floats, so the frame times add up without drift and the rates
    // come out whole. 64 stays plain, 32 is orange and 8 red.
    for (const Case& c : {Case{1.0f / 64, " FPS: 64"}, Case{1.0f / 32, "<color=orange> FPS: 32</color>"},
                          Case{1.0f / 8, "<color=red> FPS: 8</color>"}}) {
        SCOPED_TRACE(c.fps);
        const float until = engine::Time::UnscaledTime() + 1.05f;
        while (engine::Time::UnscaledTime() < until) engine::Loop::Step(c.frame);
        const std::string& info = helper->totalSystemInfo;
        EXPECT_EQ(info.rfind("Scene: <b>MainMenu</b> : ", 0), 0u) << info;
        EXPECT_NE(info.find("\nInter: Loading (Count 0) \nBanner: "), std::string::npos) << info;
        EXPECT_NE(info.find("\nTime: 00:0"), std::string::npos) << info;
        EXPECT_EQ(info.substr(info.size() - std::string(c.fps).size()), c.fps);
    }
    // Closed, the button shows the rate measured last, until the next second.
    helper->open = false;
    // This is the 8 from the last case. One frame of 1/64 second must not change it, but the 64
    // frames that follow make up a full second, so a new measurement of 64 is due.
    const int shown = helper->lastFPS;
    const std::string block = helper->totalSystemInfo;
    engine::Loop::Step(1.0f / 64);
    EXPECT_EQ(helper->lastFPS, shown);
    for (int i = 0; i < 64; ++i) engine::Loop::Step(1.0f / 64);
    EXPECT_EQ(helper->lastFPS, 64);
    EXPECT_EQ(helper->totalSystemInfo, block) << "not rebuilt while closed";
}

TEST_F(TestHelperTest, TheSliderSetsTheTimeScaleInHalfSteps) {
    for (AudioStreamContainer* group : AudioControllerBase::GetGroups()) EXPECT_FALSE(group->HandleTimeScale());
    struct Case {
        float value, scale;
    };
    // The raw value is cut to a whole number and halved: 2.7 becomes 2 and gives 1, 5.5 becomes 5
    // and gives 2.5.
    for (const Case& c : {Case{2.7f, 1}, Case{0.4f, 0}, Case{5.5f, 2.5f}, Case{3.5f, 1.5f}, Case{6, 3}}) {
        SCOPED_TRACE(c.value);
        Click(Slider(c.value));
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.scale);
    }
    for (AudioStreamContainer* group : AudioControllerBase::GetGroups()) EXPECT_TRUE(group->HandleTimeScale());
    // "Hide" closes the block and the slider with it.
    Click(helper->mainBtnRect.Center());
    EXPECT_FALSE(helper->open);
    // Raw value 1 would give a scale of 0.5, so the unchanged 3 shows that the hidden slider takes
    // no click.
    Click(Slider(1));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 3);
    engine::Time::SetTimeScale(1);
}

TEST_F(TestHelperTest, TheOpenErrorListKeepsTapsFromTheGame) {
    engine::EventSystem* system = engine::EventSystem::Current();
    ASSERT_NE(system, nullptr);
    engine::Debug::LogError("broken");
    const engine::Rect& b = helper->mainBtnRect;
    Click({b.x + b.width, b.YMax() + 3 + b.height / 2});
    ASSERT_TRUE(helper->openErrorsLog);
    EXPECT_EQ(helper->errorContent, "-- broken\n\n");
    EXPECT_TRUE(log.Contains("Font size = " + std::to_string(static_cast<int>(b.height / 2))));
    EXPECT_EQ(helper->eventSystem.Get(), system);
    EXPECT_FALSE(system->Enabled());
    Click({100, 10});
    EXPECT_FALSE(helper->openErrorsLog);
    EXPECT_TRUE(system->Enabled());

    Click({b.x + b.width, b.YMax() + 3 + b.height / 2});
    ASSERT_FALSE(system->Enabled());
    engine::Object::Destroy(helper);
    Step();
    EXPECT_TRUE(system->Enabled()) << "an overlay that goes gives the taps back";
}

TEST_F(TestHelperTest, TheMainButtonFollowsTheFingerThatHoldsIt) {
    const engine::Vector2 start = helper->mainBtnRect.Center();
    Press(start + engine::Vector2(5, 5));
    engine::Input::QueuePointerMove(Screen(start + engine::Vector2(305, 105)));
    Step();
    // The press was 5 off the centre and the pointer then moved by (300, 100); the button moves by
    // just that and keeps the 5, so it does not jump under the finger.
    EXPECT_EQ(helper->mainBtnRect.Center(), start + engine::Vector2(300, 100));
    Release(start + engine::Vector2(305, 105));
    EXPECT_FALSE(helper->drag);
}

}  // namespace
}  // namespace QLM
