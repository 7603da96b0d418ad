/*
 * Shows message boxes and the service message, taps them and lets frames pass, then reads their
 * public parts back. A static Show call gives a box, the setters return that box so that calls can
 * be chained, and HideMessage starts a close that destroys the object after its hide animation.
 * Boxes beneath the fade are stacked through OrderedViewsManager, where a newer one covers the
 * older and its closing brings the older back. Some tests swap the assets to see what remains when
 * a template, or a part of one, is absent.
 */
#include "framework/ui/warning_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/services/ordered_views_manager.h"
#include "framework/services/service_container.h"
#include "framework/ui/endless_rotation.h"
#include "framework/ui/panels_fixture.h"
#include "framework/ui/pointer_click_handler.h"
#include "framework/ui/service_message.h"

namespace QLM::testing {
namespace {

using engine::GameObject;

class WarningPanelTest : public PanelsTest {
protected:
    // The order of the checks matters: the game object is asked for only once the pointer is known
    // to be set and live. The hierarchy is tested, so a box under an inactive parent counts as
    // inactive.
    static bool Active(const WarningPanel* p) { return p && IsLive(p) && p->GetGameObject()->ActiveInHierarchy(); }
    // Takes a Ref because the tests ask this after the box may have been destroyed. An emptied Ref
    // and one whose object is no longer live both count as gone.
    static bool Gone(const engine::Ref<WarningPanel>& p) { return !p || !IsLive(p.Get()); }
    static std::string Message(const WarningPanel* p) { return p->warning_text->GetText(); }
    static int SiblingIndex(const WarningPanel* p) { return p->GetTransform()->GetSiblingIndex(); }
    static std::string State(const WarningPanel* p) { return p->animator->GetCurrentAnimatorStateInfo(0).name; }
    // Counts the listeners the box adds itself, such as its close, along with those of the test.
    static int Clicks(const engine::Button* b) { return b->onClick.ListenerCount(); }
};

TEST_F(WarningPanelTest, ANewerStackedBoxHidesTheOlderOneAndClosingItBringsTheOlderBack) {
    WarningPanel* first = WarningPanel::Show("first", false, true);
    // Waits until the opening animation has ended in "shown". The state "show" seen at the end of
    // the test can then come only from a second opening.
    Frames(30);
    EXPECT_EQ(State(first), "shown");
    WarningPanel* second = WarningPanel::Show("second", false, true);
    EXPECT_NE(first, second);
    EXPECT_FALSE(Active(first));
    EXPECT_TRUE(Active(second));
    EXPECT_EQ(WarningPanel::Agent(), second);
    EXPECT_EQ(SiblingIndex(second), 0) << "beneath the fade";

    // The reference is taken before the close, since the object is destroyed while the test still
    // asks about it.
    engine::Ref<WarningPanel> closing = second;
    second->HideMessage();
    EXPECT_FALSE(WarningPanel::IsShown()) << "the slot empties when the box starts closing";
    Frames(1);
    EXPECT_EQ(State(second), "hide");
    // The closing box stays alive while its hide animation runs: it is still there after one frame
    // and 0.45 s, and gone 0.1 s later. The older box comes back when the closing one has gone.
    Seconds(0.45f);
    EXPECT_FALSE(Gone(closing));
    Seconds(0.1f);
    EXPECT_TRUE(Gone(closing));
    EXPECT_TRUE(Active(first));
    EXPECT_EQ(WarningPanel::Agent(), first);
    Frames(1);
    EXPECT_EQ(State(first), "show") << "the older box opens again";
    EXPECT_EQ(Message(first), "first");
}

TEST_F(WarningPanelTest, ABoxAboveTheFadeStaysVisibleAndOutOfTheViews) {
    // The second argument puts the box above the fade. Such a box is the last sibling, so it is
    // drawn over the others, and it never enters the ordered views. That is why the newer box
    // covers the stacked one but not this one.
    WarningPanel* above = WarningPanel::Show("above", true, true);
    WarningPanel* stacked = WarningPanel::Show("stacked", false, true);
    WarningPanel::Show("newer", false, true);
    EXPECT_TRUE(Active(above));
    EXPECT_FALSE(Active(stacked));
    EXPECT_EQ(SiblingIndex(above), static_cast<int>(above->GetTransform()->Parent()->ChildCount()) - 1);
    for (const auto& node : OrderedViewsManager::Nodes()) EXPECT_NE(node.value, above);
}

// This standard box gives way to whatever is already shown: no text is replaced and no second view
// is added. Callers may therefore get back a box with a message that is not theirs.
TEST_F(WarningPanelTest, TryLaterWhileABoxShowsReturnsThatBoxUnchanged) {
    WarningPanel* shown = WarningPanel::Show("keep me", false, true);
    EXPECT_EQ(WarningPanel::ShowWarningTryLater(false, true), shown);
    EXPECT_EQ(Message(shown), "keep me");
    EXPECT_EQ(OrderedViewsManager::Nodes().size(), 1u);
}

// One standard box in one language. Languages without a text of their own expect the English one,
// as with German for "later".
struct TextCase {
    const char* preset;
    Language language;
    const char* message;
    const char* title;  // null: no title shown
};

TEST_F(WarningPanelTest, TheStandardBoxesSpeakTheCurrentLanguage) {
    const TextCase cases[] = {
        {"wait", Language::Romanian, "Please wait", nullptr},
        {"wait", Language::Italian, "Attendere prego", nullptr},
        {"wait", Language::Russian, "Пожалуйста, подождите", nullptr},
        {"wait", Language::Chinese, "请耐心等待", nullptr},
        {"later", Language::Russian, "Ой, что-то сломалось. Пожалуйста, повторите попытку позже.", nullptr},
        {"later", Language::German, "Oh, something broken. Please try again later.", nullptr},
        {"update", Language::Russian, "Пожалуйста, обновите игру!", "Вышло важное обновление!"},
        {"update", Language::French, "Please update!", "Update is available!"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string(c.preset) + " in " + LanguageName(c.language));
        // The box of the previous row has to go first. ShowWarningTryLater returns a box that is
        // still shown, so it would answer with the old row's text.
        WarningPanel::Hide();
        SetLanguage(c.language);
        const std::string preset = c.preset;
        WarningPanel* box = preset == "wait"    ? WarningPanel::ShowPleaseWait(false, true)
                            : preset == "later" ? WarningPanel::ShowWarningTryLater(false, true)
                                                : WarningPanel::ShowUpdateApplication();
        EXPECT_EQ(Message(box), c.message);
        // The title's own switch is read, so the result does not depend on whether its parents are
        // active.
        EXPECT_EQ(box->tigle_text->GetGameObject()->ActiveSelf(), c.title != nullptr);
        if (c.title) {
            EXPECT_EQ(box->tigle_text->GetText(), c.title);
        }
    }
}

TEST_F(WarningPanelTest, PleaseWaitSpinsAndClosesOnABackgroundClickButNotOnTheFrame) {
    WarningPanel* box = WarningPanel::ShowPleaseWait(false, true);
    engine::Ref<WarningPanel> ref = box;
    engine::Image* indicator = box->process_indicator.Get();
    EXPECT_TRUE(indicator->GetGameObject()->ActiveInHierarchy());
    EXPECT_NE(indicator->GetComponent<EndlessRotation>(), nullptr);
    // The spin changes the fill amount, so a differing value ten frames later proves that the
    // animation runs.
    const float before = indicator->FillAmount();
    Frames(10);
    EXPECT_NE(indicator->FillAmount(), before);

    Tap(box->panel.Get());
    Tap(box->warning_text.Get());
    EXPECT_FALSE(box->disposed) << "clicks on the frame and its parts are not background clicks";
    // A point near the corner of the screen lies outside the frame, so this is the click that
    // closes the box. Tapping the frame or its text must not get through to the background.
    TapAt({20, 20});
    EXPECT_TRUE(box->disposed);
    // 0.6 s is longer than the hide animation, so the object must be gone by then.
    Seconds(0.6f);
    EXPECT_TRUE(Gone(ref));
}

TEST_F(WarningPanelTest, SetProgressStopsTheEndlessIndicator) {
    WarningPanel* box = WarningPanel::ShowPleaseWait(false, true);
    // Lets the endless animation get going first. The five frames after SetProgress then give a
    // leftover animation time to move the fill away from 0.4.
    Frames(5);
    box->SetProgress(0.4f);
    Frames(5);
    engine::Image* indicator = box->process_indicator.Get();
    EXPECT_FALSE(box->endless_process_enabled);
    EXPECT_FLOAT_EQ(indicator->FillAmount(), 0.4f);
    // The spinning component is removed, not just paused, so going back to endless progress has to
    // add it again.
    EXPECT_EQ(indicator->GetComponent<EndlessRotation>(), nullptr);
    box->HideProgressIndicator();
    EXPECT_FALSE(indicator->GetGameObject()->ActiveSelf());
}

// Being covered makes the waiting box inactive. Its progress has to start again when the box
// returns, or the indicator would stand still.
TEST_F(WarningPanelTest, AnUncoveredBoxRestartsItsEndlessProgress) {
    WarningPanel* waiting = WarningPanel::ShowPleaseWait(false, true);
    WarningPanel* newer = WarningPanel::Show("newer", false, true);
    newer->HideMessage();
    Seconds(0.6f);
    ASSERT_TRUE(Active(waiting));
    const float before = waiting->process_indicator->FillAmount();
    Frames(10);
    EXPECT_NE(waiting->process_indicator->FillAmount(), before);
}

TEST_F(WarningPanelTest, TheToggleStartsAtItsDefaultWithoutTellingTheListener) {
    std::vector<bool> told;
    // The last argument is the starting value. It is put in place without a call to the listener,
    // so the first call comes from the user's tap, which turns true into false.
    WarningPanel* box = WarningPanel::Show("?", false, true)->SetToggle("Never again", [&](bool on) { told.push_back(on); }, true);
    bool value = false;
    EXPECT_TRUE(box->TryGetToggleValue(value));
    EXPECT_TRUE(value);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(box->toggle_text->GetText(), "Never again");
    Tap(box->toggle.Get());
    EXPECT_EQ(told, std::vector<bool>{false});
    box->SetToggle("", {}, false);
    EXPECT_FALSE(box->toggle->GetGameObject()->ActiveSelf());
}

TEST_F(WarningPanelTest, RepeatedCloseFlagsCloseOnce) {
    int accepted = 0, cancelled = 0;
    WarningPanel* box = WarningPanel::Show("?", false, true);
    engine::Ref<WarningPanel> ref = box;
    // A second OnCancel adds its action to the first instead of replacing it, but the close is
    // added once however often the flag is given: 2 + 1 = 3 listeners.
    box->OnCancel([&] { ++cancelled; }, true)->OnCancel([&] { ++cancelled; }, true);
    EXPECT_EQ(Clicks(box->cancel_button.Get()), 3) << "two actions, one close";
    box->OnAccept([&] { ++accepted; }, true)->OnAccept([&] { ++accepted; }, true);
    EXPECT_EQ(Clicks(box->accept_button.Get()), 4);
    // One tap runs both accept actions and starts the close.
    Tap(box->accept_button.Get());
    EXPECT_EQ(accepted, 2);
    EXPECT_TRUE(box->disposed);
    Seconds(0.6f);
    EXPECT_TRUE(Gone(ref));
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0);
}

// The delay is compared once a frame, and the frame numbers fit steps of 1/60 s counted from the
// first frame after the call. For 1.01 s, frame 61 has counted 60/60 = 1.0 and the box is open;
// frame 62 has counted 61/60 = 1.0167 and it closes. A delay of 0 lasts one frame and closes on
// the second.
TEST_F(WarningPanelTest, AutoCloseCountsRealTimeAtEveryFrame) {
    struct Case {
        float delay;
        int frames_open;  // frames after which it still shows; -1: never closes
    };
    for (const Case& c : {Case{0, 1}, Case{-15, -1}, Case{1.01f, 61}}) {
        SCOPED_TRACE(c.delay);
        engine::Time::SetTimeScale(0);  // a pause does not hold it
        WarningPanel* box = WarningPanel::Show("bye", false, true)->HideMessage(c.delay);
        // A negative delay means no automatic close, so 20 s must pass without one. The box is
        // then closed by hand so that the next row does not find it open.
        if (c.frames_open < 0) {
            Seconds(20);
            EXPECT_FALSE(box->disposed);
            box->HideMessage();
            continue;
        }
        Frames(c.frames_open);
        EXPECT_FALSE(box->disposed);
        Frames(1);
        EXPECT_TRUE(box->disposed);
    }
}

TEST_F(WarningPanelTest, NoConnectionBlinksAndItsImageClicksTheAcceptButton) {
    int accepted = 0;
    WarningPanel* box = WarningPanel::ShowNoConnection(true, true);
    // The listener goes straight onto the button, not through OnAccept. The button's object stays
    // inactive, yet a tap on the image must still raise its click.
    box->accept_button->onClick.AddListener([&] { ++accepted; });
    engine::Image* image = box->image.Get();
    ASSERT_NE(image->GetSprite(), nullptr) << "the sprite Nointernet";
    EXPECT_FALSE(box->accept_button->GetGameObject()->ActiveSelf()) << "nothing else is set";
    Seconds(0.5f);
    // The alpha falls by 0.75 a second from 1, which makes 0.625 after half a second. The
    // tolerance leaves room for whole frames.
    EXPECT_NEAR(image->GetColor().a, 1 - 0.75f * 0.5f, 0.03f);
    Seconds(0.55f);
    // The alpha reaches 0.25 after one second and then rises again, so at 1.05 s it is about 0.25
    // + 0.05 * 0.75 = 0.29.
    EXPECT_LT(image->GetColor().a, 0.35f) << "it turned at 0.25";
    Tap(image);
    EXPECT_EQ(accepted, 1);
}

TEST_F(WarningPanelTest, TheUpdateButtonOpensTheStoreOnAndroidAndClosesElsewhere) {
    // The platform is read when the button is tapped and not when the box is made, so the same box
    // can be tried on both platforms. On Android the box stays open after the tap.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    WarningPanel* box = WarningPanel::ShowUpdateApplication();
    Tap(box->accept_button.Get());
    EXPECT_FALSE(box->disposed);
    ASSERT_EQ(engine::Application::OpenedUrls().size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the beginning of the
    // address and allows anything after the identifier.
    EXPECT_EQ(engine::Application::OpenedUrls()[0].rfind("market://details?id=" + engine::Application::Identifier(), 0), 0u);

    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    Tap(box->accept_button.Get());
    EXPECT_TRUE(box->disposed);
}

class WarningPanelWithoutTemplateTest : public WarningPanelTest {
protected:
    // Switches to the test's own assets after the normal setup. Nothing has been written there
    // yet, so the template is not found.
    void SetUp() override {
        WarningPanelTest::SetUp();
        UseOwnAssets();
    }
};

TEST_F(WarningPanelWithoutTemplateTest, EveryShowGivesTheOneBareBoxThatDoesNothing) {
    WarningPanel* first = WarningPanel::ShowNoConnection(false, true);
    // The setters do nothing on a bare box but still return it, so game code can chain its calls
    // without asking whether a template was loaded.
    WarningPanel* second = WarningPanel::ShowPleaseWait(false, true)->SetMessage("x")->SetTitle("y")->OnAccept({}, true);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->is_empty_template);
    // The bare box is a component on the service container's object, so closing it may remove the
    // component but must leave that shared object alive.
    EXPECT_EQ(first->GetGameObject(), ServiceContainer::Existing());
    // One warning for each of the two Show calls: having the bare box does not stop the template
    // from being looked for again.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "QLM.WarningPanel: Prefab not found to path WarningPanel"));
    bool value = true;
    // Without a toggle there is no value to give, and the return value says so.
    EXPECT_FALSE(first->TryGetToggleValue(value));
    EXPECT_TRUE(WarningPanel::IsShown());

    first->HideMessage(0);  // the auto-close works on a bare box too
    // Just as with a full box, a delay of 0 closes on the second frame. The component itself is
    // gone one frame later.
    Frames(2);
    EXPECT_FALSE(WarningPanel::IsShown());
    Frames(1);
    EXPECT_EQ(ServiceContainer::Existing()->GetComponent<WarningPanel>(), nullptr);
}

TEST_F(WarningPanelWithoutTemplateTest, APartMissingFromTheTemplateMakesItsSetterDoNothing) {
    // The template holds a root with the WarningPanel component and none of the parts that the
    // setters use. It has to be written before Show, which loads it.
    testing::WriteFile(OwnAssets() / "WarningPanel.prefab.json", R"({"objects": [{"name": "WarningPanel", "id": "root",
        "transform": {"type": "RectTransform"}, "components": [{"type": "WarningPanel"}]}]})");
    WarningPanel* box = WarningPanel::Show("text", false, true)
                            ->SetTitle("t")
                            ->SetToggle("label", {}, true)
                            ->SetImage(nullptr, true)
                            ->OnAccept({}, true)
                            ->OnCancel({}, true)
                            ->SetEndlessProgress(true)
                            ->SetProgress(0.5f)
                            ->HideProgressIndicator();
    // The template was found, so this is a real box even though its parts are absent;
    // is_empty_template speaks of the whole template only.
    EXPECT_FALSE(box->is_empty_template);
    Frames(3);
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0);
    // Each absent part is named in a warning of its own, which tells whoever edits the template
    // what to add, while the setters themselves raise no errors.
    for (const char* part : {"warning_text", "tigle_text", "toggle", "image", "accept_button", "cancel_button", "process_indicator"})
        EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                                 std::string("QLM.WarningPanel: the template \"WarningPanel\" has no ") + part + "; that part is left out"))
            << part;
    TapAt({10, 10});  // with no frame every click is a background click, and none is set
    EXPECT_FALSE(box->disposed);
}

// ---- the service message ----

class ServiceMessageTest : public PanelsTest {};

// The first message would hide at 2 s. The second is shown at 1 s with a time of 0, which sets no
// limit, and it must still be there at 3 s. Without the cancelling, the first message's hide would
// take the second one away.
TEST_F(ServiceMessageTest, ANewShowCancelsThePendingHide) {
    ASSERT_FALSE(ServiceMessage::Show("first", 2)->is_empty_template);
    EXPECT_TRUE(ServiceMessage::IsShown());
    Seconds(1);
    ServiceMessage::Show("second", 0);
    EXPECT_EQ(ServiceMessage::Text(), "second");
    Seconds(2);
    EXPECT_TRUE(ServiceMessage::IsShown());
    // The hide is delayed by 0.5 s: the message is still there after 0.4 s and gone after 0.6 s.
    ServiceMessage::Hide(0.5f);
    Seconds(0.4f);
    EXPECT_TRUE(ServiceMessage::IsShown());
    Seconds(0.2f);
    EXPECT_FALSE(ServiceMessage::IsShown());
    ServiceMessage* again = ServiceMessage::Show("third", 0);
    EXPECT_EQ(again, ServiceMessage::Agent()) << "made once, then reused";
    // The last sibling is drawn on top, so showing the message again has to leave it at the end of
    // its parent's children.
    EXPECT_EQ(again->GetTransform()->GetSiblingIndex(), static_cast<int>(again->GetTransform()->Parent()->ChildCount()) - 1);
}

TEST_F(ServiceMessageTest, PositionAndAlignmentFollowTheAnchorNumber) {
    ServiceMessage* m = ServiceMessage::Show("x", 0);
    struct Case {
        int anchor;
        engine::Vector2 point;
    };
    // The numbers run row by row from the top left, three to a row: x = (n % 3) / 2 and y = 1 - (n
    // / 3) / 2, with whole division for the row. For 7 the column is 1 and the row 2, which gives
    // (0.5, 0).
    for (const Case& c : {Case{0, {0, 1}}, Case{4, {0.5f, 0.5f}}, Case{7, {0.5f, 0}}, Case{8, {1, 0}}}) {
        SCOPED_TRACE(c.anchor);
        // The cast is unchecked and relies on the message being a UI text, whose transform is a
        // RectTransform.
        auto* rect = static_cast<engine::RectTransform*>(m->SetPosition(c.anchor)->SetAlligment(c.anchor)->message->GetTransform());
        EXPECT_EQ(rect->Pivot(), c.point);
        EXPECT_EQ(rect->AnchorMin(), c.point);
        EXPECT_EQ(rect->AnchorMax(), c.point);
        EXPECT_EQ(static_cast<int>(m->message->Alignment()), c.anchor);
    }
}

TEST_F(ServiceMessageTest, WithoutTheTemplateShowChangesNothing) {
    UseOwnAssets();
    ServiceMessage* bare = ServiceMessage::Show("x", 0);
    EXPECT_TRUE(bare->is_empty_template);
    EXPECT_EQ(ServiceMessage::Show("y", 0)->SetMessage("z"), bare);
    // Unlike the bare warning panel, a bare service message never counts as shown.
    EXPECT_FALSE(ServiceMessage::IsShown());
    // The second Show reuses the bare message without looking for the template again, so there is
    // one warning for two calls.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "QLM.ServiceMessage: Prefab not found to path ServiceMessage"));
}

}  // namespace
}  // namespace QLM::testing
