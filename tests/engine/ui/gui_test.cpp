/*
 * Runs immediate-mode GUI code from a component's OnGUI and checks its controls against pointer
 * input and the recorded draw commands. A test assigns a function to the overlay, sends pointer
 * events or runs frames, then reads the variables that the function updates or the commands in
 * GuiPass. Controls use GUI coordinates with y growing downwards, so pointer positions go through
 * At first.
 */
#include "engine/ui/gui.h"

#include <algorithm>
#include <functional>

#include "engine/ui/gui_event.h"
#include "engine/ui/gui_pass.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// Runs the test's GUI code in its OnGUI.
class Overlay : public Behaviour {
public:
    std::function<void()> gui;
    void OnGUI() override {
        // Calling an empty std::function throws, so an overlay without GUI code draws nothing.
        if (gui) gui();
    }
};

class GuiTest : public UiTest {
protected:
    // GUI y counts from the top: a GUI point's screen position.
    static Vector2 At(float x, float gui_y) { return {x, static_cast<float>(Screen::Height()) - gui_y}; }
    Overlay* overlay = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        overlay = GameObject::Create("Overlay")->AddComponent<Overlay>();
    }
};

TEST_F(GuiTest, ButtonReportsAReleaseOverItAndRepaintRecordsIt) {
    int clicks = 0;
    overlay->gui = [&] {
        if (GUI::Button({10, 10, 100, 40}, "Hide")) ++clicks;
    };
    Tap(At(50, 30));
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(GuiPass::Commands().size(), 1u);
    EXPECT_EQ(GuiPass::Commands()[0].kind, GuiDrawCommand::Kind::Button);
    EXPECT_EQ(GuiPass::Commands()[0].text, "Hide");
    EXPECT_EQ(GuiPass::Commands()[0].rect, Rect(10, 10, 100, 40));

    // Pressed on it, released elsewhere: no click.
    Pointer(PointerPhase::Began, At(50, 30));
    Pointer(PointerPhase::Moved, At(300, 300));
    Pointer(PointerPhase::Ended, At(300, 300));
    EXPECT_EQ(clicks, 1);
    Tap(At(300, 300));
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, SliderFollowsThePointerInStepsOfItsRange) {
    float value = 2;  // a time scale of 1, twice
    overlay->gui = [&] { value = GUI::HorizontalSlider({100, 100, 312, 20}, value, 0, 6); };
    Frames(1);
    EXPECT_EQ(value, 2);
    // The thumb is 12 wide, so its centre travels from 106 to 406, 300 pixels for the range 0 to
    // 6. Pressing at 106 moves the value from 2 to 0, and 150 pixels further gives 3.
    Pointer(PointerPhase::Began, At(106, 110));  // the thumb's centre at the left end
    EXPECT_EQ(value, 0);
    Pointer(PointerPhase::Moved, At(106 + 150, 110));
    EXPECT_FLOAT_EQ(value, 3);
    Pointer(PointerPhase::Moved, At(1000, 110));
    Pointer(PointerPhase::Ended, At(1000, 110));
    EXPECT_FLOAT_EQ(value, 6) << "dragging past the end holds the maximum";
}

TEST_F(GuiTest, ScrollViewOffsetsAndClipsItsControls) {
    Vector2 scroll;
    int clicks = 0;
    GUIStyle big = GUI::Skin().GetStyle("Label");
    big.fontSize = 30;
    overlay->gui = [&] {
        scroll = GUI::BeginScrollView({0, 0, 200, 100}, scroll, {0, 0, 180, 400});
        if (GUI::Button({0, 0, 180, 400}, "")) ++clicks;
        GUI::Label({0, 0, 180, 400}, "errors", big);
        GUI::EndScrollView();
    };
    // The content is 400 high in a view of 100, so 300 is the largest offset; it moves the label
    // to y -300.
    scroll = {0, 300};  // scrolled to the end
    Frames(1);
    const auto& commands = GuiPass::Commands();
    auto label = std::find_if(commands.begin(), commands.end(), [](const GuiDrawCommand& c) { return c.kind == GuiDrawCommand::Kind::Label; });
    ASSERT_NE(label, commands.end());
    EXPECT_EQ(label->rect, Rect(0, -300, 180, 400));
    EXPECT_EQ(label->clip, Rect(0, 0, 185, 100)) << "the scrollbar takes 15 pixels";
    EXPECT_EQ(label->style.fontSize, 30);

    // The scrolled button spans GUI y -300 to 100, so 150 lies below both it and the view, while
    // 50 hits it.
    Tap(At(50, 150));
    EXPECT_EQ(clicks, 0) << "below the view nothing of it can be hit";
    Tap(At(50, 50));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(GUI::Skin().FindStyle("button"), &GUI::Skin().button);
}

}  // namespace
}  // namespace engine
