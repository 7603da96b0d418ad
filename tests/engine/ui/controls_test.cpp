/*
 * Drives toggles, input fields, a slider and a scroll view with simulated taps, drags and keys,
 * and checks both their state and the events they raise. Where events matter, listeners append to
 * a local list, so the order and number of calls are compared as well as the final value. Controls
 * are laid out around the middle of the screen, pixel (400, 300), which is where the pointer
 * positions come from. Frames runs where layout or queued keys must be processed before a check.
 */
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class ControlsTest : public UiTest {
protected:
    template <class T>
    T* MakeControl(const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
        RectTransform* rect = MakeRect(name, parent, at, size);
        rect->GetGameObject()->AddComponent<Image>();
        return rect->GetGameObject()->template AddComponent<T>();
    }
};

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    Canvas* canvas = MakeCanvas();
    auto* group = canvas->GetGameObject()->AddComponent<ToggleGroup>();
    std::vector<std::string> changes;
    Toggle* toggles[3];
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        toggles[i] = MakeControl<Toggle>(names[i], canvas->GetTransform(), {-200.0f + 200.0f * static_cast<float>(i), 0}, {100, 100});
        // The state is set silently and before the toggle joins the group, and the listener comes
        // last, so nothing done during set-up reaches the list.
        toggles[i]->SetIsOnWithoutNotify(i == 0);
        toggles[i]->SetGroup(group);
        std::string name = names[i];
        toggles[i]->onValueChanged.AddListener([&changes, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
    }
    Frames(1);
    EXPECT_TRUE(changes.empty()) << "setting up from saved state tells no one";

    TapCentre(static_cast<RectTransform*>(toggles[1]->GetTransform()));
    // The toggle that was on goes off before the new one reports itself, so a listener never hears
    // of two being on.
    EXPECT_EQ(changes, (std::vector<std::string>{"A-", "B+"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);

    changes.clear();
    TapCentre(static_cast<RectTransform*>(toggles[1]->GetTransform()));
    EXPECT_TRUE(toggles[1]->IsOn()) << "the one that is on cannot be switched off";

    group->SetAllowSwitchOff(true);
    TapCentre(static_cast<RectTransform*>(toggles[1]->GetTransform()));
    EXPECT_FALSE(group->AnyTogglesOn());
    // The refused tap leaves B on but still reports it, which gives the first entry. The second
    // comes from the tap made once switching off is allowed.
    EXPECT_EQ(changes, (std::vector<std::string>{"B+", "B-"}));
}

// `typed` goes in, `text` is what the field keeps, and `shown` is what its label displays, which
// differs for masked types. A limit of 0 means no limit.
struct ContentCase {
    InputField::ContentType type;
    int limit;
    const char* typed;
    const char* text;
    const char* shown;
};

TEST_F(ControlsTest, InputFieldContentTypesFilterWhatIsTyped) {
    // An integer takes a minus sign only at the front, so "-12a3-" keeps the first and drops the
    // last, and "1-2" becomes 12. A pin takes digits alone, and its limit counts the characters
    // kept.
    const ContentCase cases[] = {
        {InputField::ContentType::Standard, 0, "ab-1 c", "ab-1 c", "ab-1 c"},
        {InputField::ContentType::IntegerNumber, 0, "-12a3-", "-123", "-123"},
        {InputField::ContentType::IntegerNumber, 0, "1-2", "12", "12"},
        {InputField::ContentType::Pin, 0, "-12a3", "123", "***"},
        {InputField::ContentType::Pin, 4, "123456", "1234", "****"},
        {InputField::ContentType::Password, 0, "pw", "pw", "**"},
        {InputField::ContentType::Alphanumeric, 0, "a_b!9", "ab9", "ab9"},
    };
    Canvas* canvas = MakeCanvas();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* field = MakeControl<InputField>("Field", canvas->GetTransform(), {0, 0}, {200, 40});
        // Anchored to all four corners of the field with no extra size, so the label fills it.
        RectTransform* label = MakeRect("Text", field->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        field->SetTextComponent(label->GetGameObject()->AddComponent<Text>());
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        // Without focus the field would ignore the characters that follow.
        field->ActivateInputField();
        field->ProcessCharacters(c.typed);
        EXPECT_EQ(field->GetText(), c.text);
        EXPECT_EQ(field->TextComponent()->GetText(), c.shown);
        Object::DestroyImmediate(field->GetGameObject());
    }
}

TEST_F(ControlsTest, InputFieldEndsItsEditOnEnterAndOnLosingFocus) {
    Canvas* canvas = MakeCanvas();
    auto* field = MakeControl<InputField>("Field", canvas->GetTransform(), {0, 100}, {200, 40});
    std::vector<std::string> events;
    field->onValueChanged.AddListener([&](std::string t) { events.push_back("change " + t); });
    field->onSubmit.AddListener([&](std::string t) { events.push_back("submit " + t); });
    field->onEndEdit.AddListener([&](std::string t) { events.push_back("end " + t); });

    field->ProcessCharacters("x");
    EXPECT_TRUE(events.empty()) << "typing reaches only a focused field";
    TapCentre(static_cast<RectTransform*>(field->GetTransform()));
    ASSERT_TRUE(field->IsFocused());
    field->ProcessCharacters("ab");
    field->ProcessKey(InputField::EditKey::Backspace);
    // A newline is not added to the text. It submits the field and then ends the edit, in that
    // order, and drops the focus.
    field->ProcessCharacters("\n");
    EXPECT_EQ(events, (std::vector<std::string>{"change a", "change ab", "change a", "submit a", "end a"}));
    EXPECT_FALSE(field->IsFocused());

    events.clear();
    TapCentre(static_cast<RectTransform*>(field->GetTransform()));
    // The field kept its "a" from the first edit, and new typing goes after it. Losing the focus
    // then ends the edit without a submit.
    field->ProcessCharacters("c");
    Tap({10, 10});  // on nothing: the selection is dropped
    EXPECT_EQ(events, (std::vector<std::string>{"change ac", "end ac"}));
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(ControlsTest, InputFieldTakesTheKeysTypedWhileFocused) {
    Canvas* canvas = MakeCanvas();
    auto* field = MakeControl<InputField>("Field", canvas->GetTransform(), {0, 0}, {200, 40});
    field->SetContentType(InputField::ContentType::Pin);
    std::string ended;
    field->onEndEdit.AddListener([&](std::string t) { ended = t; });
    TapCentre(static_cast<RectTransform*>(field->GetTransform()));
    // The X is dropped by the pin filter, and Return ends the edit. The listener receives the real
    // digits, not the masked text on the label.
    for (KeyCode key : {KeyCode::Alpha4, KeyCode::X, KeyCode::Alpha2, KeyCode::Return}) {
        Input::QueueKeyDown(key);
        // Press and release each get a frame of their own, so every key is seen as a separate
        // press.
        Frames(1);
        Input::QueueKeyUp(key);
        Frames(1);
    }
    EXPECT_EQ(ended, "42");
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(ControlsTest, SliderClampsRoundsAndFollowsThePointer) {
    Canvas* canvas = MakeCanvas();
    auto* slider = MakeControl<Slider>("Slider", canvas->GetTransform(), {0, 0}, {200, 20});
    RectTransform* fill = MakeRect("Fill", slider->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    slider->SetFillRect(fill);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    slider->SetValue(12);
    EXPECT_EQ(slider->Value(), 10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->Value(), 3);
    // The fill shows the value as a share of the range: 3 out of 0 to 10 puts its right anchor at
    // 0.3.
    EXPECT_EQ(fill->AnchorMax(), Vector2(0.3f, 1));

    // The slider spans x from 300 to 500, so 450 is 0.75 of the way, or 7.5, which rounds to 8.
    // The later move to 300 is the left end and gives 0.
    Pointer(PointerPhase::Began, {400 + 50, 300});  // three quarters along
    EXPECT_EQ(slider->Value(), 8);
    Pointer(PointerPhase::Moved, {400 - 100, 300});
    Pointer(PointerPhase::Ended, {400 - 100, 300});
    EXPECT_EQ(slider->Value(), 0);
    // Listeners get the value after clamping and rounding, 10 and not 12. The release at an
    // unchanged position adds no fifth entry.
    EXPECT_EQ(values, (std::vector<float>{10, 3, 8, 0}));
    slider->SetValueWithoutNotify(5);
    EXPECT_EQ(values.size(), 4u);
}

TEST_F(ControlsTest, ScrollViewPositionAndAutoHidingScrollbar) {
    Canvas* canvas = MakeCanvas();
    RectTransform* view = MakeRect("View", canvas->GetTransform(), {0, 0}, {200, 100});
    view->GetGameObject()->AddComponent<Image>();
    auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    // Hung from the view's top edge by its own top edge. It is 500 high in a view of 100, which
    // leaves 400 to scroll.
    RectTransform* content = MakeRect("Content", view, {0, 1}, {1, 1}, {0, 0}, {0, 500}, {0.5f, 1});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    RectTransform* bar_rect = MakeRect("Bar", view, {1, 0}, {1, 1}, {0, 0}, {20, 0});
    auto* bar = bar_rect->GetGameObject()->AddComponent<Scrollbar>();
    bar->SetDirection(SlideDirection::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    scroll->SetVerticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHide);
    Frames(1);

    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f) << "the content starts at its top";
    EXPECT_TRUE(bar_rect->GetGameObject()->ActiveSelf());
    // The handle's size is the visible share of the content, 100 of 500.
    EXPECT_NEAR(bar->Size(), 0.2f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Position 1 is the top and 0 the bottom, so 0.5 moves the content up by half of the 400.
    EXPECT_NEAR(content->AnchoredPosition().y, 200, 1e-3f);
    Frames(1);
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4f);

    // Dragging up by 100 pixels shows content further down; past the end it is held.
    Pointer(PointerPhase::Began, {400, 300});
    // This first move of 20 only starts the drag. The content follows from here, so the next 100
    // pixels take it from 200 to 300.
    Pointer(PointerPhase::Moved, {400, 320});
    Pointer(PointerPhase::Moved, {400, 420});
    EXPECT_NEAR(content->AnchoredPosition().y, 300, 1e-3f);
    // Another 480 pixels would take the content to 780, but clamping stops it at 400, the bottom.
    Pointer(PointerPhase::Moved, {400, 900});
    Pointer(PointerPhase::Ended, {400, 900});
    Frames(2);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);

    // At 80 high the content is shorter than the view's 100.
    content->SetSizeDelta({0, 80});
    Frames(1);
    EXPECT_FALSE(bar_rect->GetGameObject()->ActiveSelf()) << "content that fits needs no scrollbar";
}

}  // namespace
}  // namespace engine
