/*
 * Builds interface pieces on an 800 by 600 screen and checks where they land, how they look and
 * how they answer taps. The fixture sets the screen size, creates the event system with its input
 * module, and then makes a root canvas whose rectangle is the parent for the pieces under test.
 * Taps take the full route: pointer events are queued, and the next frame delivers them to
 * whatever lies under that point. Positions are read back in screen pixels, after a frame wherever
 * a layout has to run first.
 */
#include "framework/ui/canvas_constructor.h"

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/mask.h"
#include "engine/ui/event_system.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_input.h"
#include "framework/ui/button_click_handler.h"
#include "framework/ui/canvas_blocker.h"
#include "framework/ui/destroy_with_delay.h"
#include "framework/ui/endless_rotation.h"
#include "framework/ui/pointer_click_handler.h"
#include "framework/ui/rect_transform_utils.h"
#include "tests/framework/framework_fixture.h"

namespace QLM::testing {
namespace {

using namespace engine;

class FrameworkUiTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The size comes before the canvas because every expected rectangle is worked out from 800
        // by 600.
        Screen::SetSize(800, 600);
        // Without an event system and an input module the queued pointer events would reach no
        // control, and TapCentre would do nothing.
        GameObject* events = GameObject::Create("EventSystem");
        events->AddComponent<EventSystem>();
        events->AddComponent<StandaloneInputModule>();
        canvas = CanvasConstructor::CreateCanvas("Canvas", RenderMode::ScreenSpaceOverlay, canvas_rect);
    }
    void TapCentre(RectTransform* rect) {
        // Press and release share one point and one pointer id and are both queued before the
        // frame, so a single frame completes the click and callers can check its effect at once.
        Vector2 at = RectTransformUtility::ScreenRect(rect).Center();
        UiInput::Push({0, at, PointerPhase::Began});
        UiInput::Push({0, at, PointerPhase::Ended});
        Frames(1);
    }
    // The cast is unchecked: the component must sit on an object whose transform is a
    // RectTransform, as every object under the canvas here does.
    static RectTransform* RectOf(Component* c) { return static_cast<RectTransform*>(c->GetTransform()); }

    Canvas* canvas = nullptr;
    RectTransform* canvas_rect = nullptr;
};

TEST_F(FrameworkUiTest, CanvasAndPieceFillTheScreen) {
    ASSERT_NE(canvas_rect, nullptr);
    EXPECT_NE(canvas->GetComponent<GraphicRaycaster>(), nullptr);
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->UiScaleMode(), CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->GetScreenMatchMode(), CanvasScaler::ScreenMatchMode::Expand);

    CanvasConstructor window("AccessWindow", canvas_rect);
    EXPECT_EQ(window.baseObject->Name(), "AccessWindow");
    EXPECT_EQ(window.baseTran->GetTransform()->Parent(), canvas_rect);
    Frames(1);
    Rect r = RectTransformUtility::ScreenRect(window.baseTran.Get());
    EXPECT_EQ(r, Rect(0, 0, 800, 600));
}

TEST_F(FrameworkUiTest, RowOfButtonsWithSpacingAndMargin) {
    RectTransform* row = CanvasConstructor::AddHorizontal(canvas_rect);
    EXPECT_EQ(row->GetGameObject()->Name(), "Horizontal");
    // Centred on the 800-pixel screen, a width of 300 puts the row's left edge at 250, the base of
    // the positions checked below.
    row->SetSizeDelta({300, 60});
    std::vector<std::string> clicked;
    Button* buttons[3];
    const char* labels[] = {"Rate app", "Clear data", "Close"};
    for (int i = 0; i < 3; ++i)
        buttons[i] = CanvasConstructor::AddButton(row, labels[i], [&clicked, i, &labels] { clicked.push_back(labels[i]); });
    Frames(1);
    // (300 - 2 x 3 - 2 x 7) / 3 each, 3 in from the edges.
    for (int i = 0; i < 3; ++i) {
        Rect r = RectTransformUtility::ScreenRect(RectOf(buttons[i]));
        // The margins take 6 and the two gaps 14, leaving 280 for three buttons of about 93.33
        // each. The second therefore starts at 253 + 100.33 = 353.33.
        EXPECT_NEAR(r.x, 250 + 3 + i * (280.0f / 3 + 7), 1e-3f);
        EXPECT_NEAR(r.width, 280.0f / 3, 1e-3f);
        // The row's height of 60 less a margin of 3 at the top and at the bottom.
        EXPECT_NEAR(r.height, 54, 1e-3f);
    }
    EXPECT_EQ(buttons[0]->GetComponent<Image>()->GetColor(), Color(Color32(255, 255, 255, 175)));
    auto* label = buttons[1]->GetComponentInChildren<Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Clear data");
    EXPECT_TRUE(label->ResizeTextForBestFit());
    EXPECT_EQ(label->GetColor(), Color::Black);
    EXPECT_EQ(label->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(label->GetFont(), CanvasConstructor::DefaultFont());
    // Tapping the middle button also shows that each callback kept its own index: i is captured by
    // value, while labels and clicked are captured by reference and outlive the tap.
    TapCentre(RectOf(buttons[1]));
    EXPECT_EQ(clicked, (std::vector<std::string>{"Clear data"}));
}

TEST_F(FrameworkUiTest, ToggleHidesItsInitialStateAndDrawsItsFlag) {
    std::vector<bool> told;
    Toggle* toggle = CanvasConstructor::AddToggle(canvas_rect, "Test Helper", true,
                                                  [&](CanvasConstructor::ChangeToggle*, bool on) { told.push_back(on); });
    auto* record = toggle->GetComponent<CanvasConstructor::ChangeToggle>();
    ASSERT_NE(record, nullptr);
    auto* flag = static_cast<RectTransform*>(record->background->GetTransform());
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(told.empty()) << "the caller is not told of the initial state";
    // The flag covers the half of the control that matches its state: anchors 0 to 0.5 when on,
    // 0.5 to 1 when off. Its colour changes along with it.
    EXPECT_EQ(flag->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(flag->AnchorMax(), Vector2(0.5f, 1));
    EXPECT_EQ(record->background->GetColor(), Color(Color32(150, 220, 160, 255)));
    EXPECT_EQ(record->label->GetText(), "Test Helper");

    TapCentre(RectOf(toggle));
    EXPECT_FALSE(toggle->IsOn());
    // Exactly one entry, the new state; the initial true must not appear before it.
    EXPECT_EQ(told, (std::vector<bool>{false}));
    EXPECT_EQ(flag->AnchorMin(), Vector2(0.5f, 0));
    EXPECT_EQ(flag->AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(record->background->GetColor(), Color(Color32(215, 160, 160, 255)));
}

TEST_F(FrameworkUiTest, ScrollViewAndInputFieldParts) {
    RectTransform* view = nullptr;
    RectTransform* content = CanvasConstructor::AddRectView(canvas_rect, 1000, view);
    EXPECT_EQ(view->GetGameObject()->Name(), "RectView");
    EXPECT_EQ(content->GetGameObject()->Name(), "Content");
    EXPECT_EQ(view->Pivot(), Vector2(0.5f, 1));
    EXPECT_EQ(content->SizeDelta(), Vector2(0, 1000));
    auto* scroll = view->GetGameObject()->GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->Horizontal());
    EXPECT_EQ(scroll->Content(), content);
    // The view serves as viewport and carries the mask, so the 1000-high content is clipped to it
    // while scrolling.
    EXPECT_EQ(scroll->ViewRect(), view);
    EXPECT_NE(view->GetGameObject()->GetComponent<Mask>(), nullptr);

    InputField* field = CanvasConstructor::AddInputField(canvas_rect);
    EXPECT_EQ(field->GetTransition(), Selectable::Transition::None);
    ASSERT_NE(field->TextComponent(), nullptr);
    EXPECT_FALSE(field->TextComponent()->SupportRichText());
    field->SetContentType(InputField::ContentType::Pin);
    // A pin field takes digits only and shows an asterisk for each, so the two letters are dropped
    // and two asterisks remain.
    field->SetText("12ab");
    EXPECT_EQ(field->TextComponent()->GetText(), "**");
}

// A button component of the framework's kind.
class CountingButton : public ButtonClickHandler {
public:
    int clicks = 0;
    void OnButtonClick() override { ++clicks; }
};

TEST_F(FrameworkUiTest, ButtonHandlerCentresItsPivotInPlaceAndHearsClicks) {
    RectTransform* rect = nullptr;
    // Anchored to the parent's lower left corner at (20, 30), 100 by 50 in size, with the pivot in
    // its own corner, so that centring the pivot has something to move.
    GameObject* go = CanvasConstructor::AddObject("Pause", canvas_rect, rect, {0, 0, 0, 0}, {20, 30, 100, 50}, 0, 0);
    go->AddComponent<Image>();
    go->AddComponent<Button>();
    // The animator has to be there before the handler is added, because adding the handler is what
    // switches it to unscaled time.
    auto* animator = go->AddComponent<Animator>();
    // Taken before the handler is added, since that step already moves the pivot.
    Rect before = RectTransformUtility::ScreenRect(rect);
    auto* handler = go->AddComponent<CountingButton>();
    EXPECT_EQ(rect->Pivot(), Vector2(0.5f, 0.5f));
    // Moving the pivot from 0 to 0.5 shifts the anchor point by half the size: 20 + 50 = 70 and 30
    // + 25 = 55. Without this correction the button would jump on screen.
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(70, 55)) << "moved by (50, 25)";
    EXPECT_EQ(RectTransformUtility::ScreenRect(rect), before) << "and drawn where it was";
    EXPECT_EQ(animator->UpdateMode(), AnimatorUpdateMode::UnscaledTime);

    TapCentre(rect);
    EXPECT_EQ(handler->clicks, 1);
}

TEST_F(FrameworkUiTest, PointerClickRespectsTheControlsInteractableState) {
    RectTransform* rect = nullptr;
    GameObject* go = CanvasConstructor::AddObject("Image", canvas_rect, rect, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 100, 100}, 0.5f, 0.5f);
    // The image gives the tap a graphic to hit; without one the raycast would pass the object by.
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    auto* handler = go->AddComponent<PointerClickHandler>()->OnClick([&](PointerEventData&) { ++clicks; });
    TapCentre(rect);
    EXPECT_EQ(clicks, 1);
    // The handler itself doesn't change; it checks the state of the control on its own object at
    // each click.
    button->SetInteractable(false);
    TapCentre(rect);
    EXPECT_EQ(clicks, 1) << "a click on a control that is not interactable does nothing";

    // Without a control every click counts.
    Object::DestroyImmediate(button);
    // The button was destroyed immediately and not at the end of a frame, so this tap already
    // finds no control to ask.
    TapCentre(rect);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(handler->click.Count(), 1);
}

TEST_F(FrameworkUiTest, BlockerRotationAndDelayedDestroy) {
    std::vector<std::string> seen;
    CanvasBlocker::OnCanvasLocked() += [&](bool locked) { seen.push_back(locked ? "locked" : "unlocked"); };
    CanvasBlocker::OnClick() += [&] { seen.push_back("click"); };
    RectTransform* rect = nullptr;
    GameObject* blocker = CanvasConstructor::AddObject("Blocker", canvas_rect, rect, {0, 0, 1, 1}, {0, 0, 0, 0}, 0.5f, 0.5f);
    blocker->AddComponent<Image>();
    blocker->AddComponent<CanvasBlocker>();
    // The lock is reported when the blocker is enabled, before any tap, so "locked" comes ahead of
    // "click"; disabling the object adds "unlocked".
    TapCentre(rect);
    blocker->SetActive(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"locked", "click", "unlocked"}));

    GameObject* circle = GameObject::Create("Circle");
    // The speed is an angle per frame and not per second: 10 frames at 2 degrees give 20, whatever
    // the frame time.
    circle->AddComponent<EndlessRotation>()->SetSpeed({0, 0, 2});
    Frames(10);
    EXPECT_NEAR(circle->GetTransform()->LocalEulerAngles().z, 20, 1e-3f) << "2 degrees a frame";

    auto* doomed = GameObject::Create("Confetti")->AddComponent<DestroyWithDelay>();
    // The raw pointer must not be used once the object is gone; the reference can still be asked
    // and then reads as false.
    Ref<GameObject> ref(doomed->GetGameObject());
    // The delay is started by calling the method by its name, so renaming OnStart would break this
    // test at run time and not at compile time.
    Reflection::CallMethod(doomed, "OnStart");
    // 2.9 seconds and then 3.1 in total enclose the delay of 3 seconds from both sides.
    Seconds(2.9f);
    EXPECT_TRUE(ref);
    Seconds(0.2f);
    EXPECT_FALSE(ref) << "gone 3 seconds after OnStart";

    // With nothing to multiply the result is (1, 1), the neutral value. Otherwise the vectors are
    // multiplied part by part: 2 x 4 = 8 and 3 x 0.5 = 1.5.
    EXPECT_EQ(RectTransformUtils::MultiplyV2(), Vector2(1, 1));
    EXPECT_EQ(RectTransformUtils::MultiplyV2({{2, 3}, {4, 0.5f}}), Vector2(8, 1.5f));
}

}  // namespace
}  // namespace QLM::testing
