/*
 * Drives dialogue, pause and quit panels with simulated frames, key presses and taps, then checks
 * their visibility, scale, pause state and place among the ordered views. The dialogue fixture
 * supplies an event system, a canvas and a factory that wires a panel before waking it; the pause
 * tests extend that fixture, while the quit tests start from a bare menu object that opens its own
 * box. Pause state, the view list and the SceneLinks hooks are static, so a test can change them
 * directly and watch a panel react. Animations move only while a test runs frames, so the waits
 * are matched to the durations under test.
 */
#include "framework/ui/dialogue_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/services/ordered_views_manager.h"
#include "framework/services/pause_manager.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/panels_fixture.h"
#include "framework/ui/pause_button.h"
#include "framework/ui/pause_panel.h"
#include "framework/ui/pause_toggle_button.h"
#include "framework/ui/quit_menu.h"
#include "framework/ui/warning_panel.h"

namespace QLM::testing {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector3;

// A view that only records what it is told.
class PlainView : public IOrderedView {
public:
    // Keeps the calls in order, so a test can tell a single notification from repeated ones.
    void OnVisibilityChanged(bool visible) override { told.push_back(visible); }
    std::vector<bool> told;
};

class DialoguePanelTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        MakeCanvas();
    }
    // An event system and a canvas in the active scene.
    void MakeCanvas() {
        // Taps are queued as raw pointer input; the event system and its input module turn them
        // into clicks on UI objects.
        GameObject* events = GameObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();
        CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, canvas);
    }
    void TearDown() override {
        // Some tests end while still paused, and the pause is static, so it is lifted here before
        // the base class tears down.
        PauseManager::SetPause(false);
        PanelsTest::TearDown();
    }

    // A panel of type T on the canvas: a full-screen blocker and a 400 × 300 frame, wired before it
    // wakes; `configure` sets its fields.
    template <class T = DialoguePanel, class F>
    T* MakePanel(F&& configure) {
        RectTransform* rect = nullptr;
        GameObject* root = CanvasConstructor::AddObject("Dialogue", canvas, rect, {0, 0, 1, 1}, {0, 0, 0, 0}, 0.5f, 0.5f);
        // Components added to an active object would wake at once, with `pannel` and `blocker`
        // still unset.
        root->SetActive(false);
        GameObject* blocker = CanvasConstructor::AddObject("Blocker", rect, {0, 0, 1, 1}, {0, 0, 0, 0}, 0.5f, 0.5f);
        blocker->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.5f});
        RectTransform* frame = nullptr;
        // At one canvas unit per pixel the centred frame covers x 440 to 840 and y 210 to 510 of
        // the 1280 × 720 screen, so a tap at (20, 20) misses it and lands on the blocker.
        CanvasConstructor::AddObject("Frame", rect, frame, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 400, 300}, 0.5f, 0.5f);
        frame->GetGameObject()->AddComponent<engine::Image>();
        T* panel = root->AddComponent<T>();
        panel->pannel = frame;
        panel->blocker = blocker;
        // Runs last before activation, so it can override the panel's defaults, and even the
        // wiring above, before the panel wakes.
        configure(*panel);
        root->SetActive(true);
        Frames(1);  // its first frame hides it
        return panel;
    }
    template <class T = DialoguePanel>
    T* MakePanel() {
        return MakePanel<T>([](T&) {});
    }

    static float Scale(const DialoguePanel* p) { return p->pannel->LocalScale().x; }
    // True only when both objects are active, so a false result proves that at least one is
    // hidden, not both. ActiveSelf reads an object's own flag and ignores its parents.
    static bool ObjectsShown(const DialoguePanel* p) {
        return p->pannel->GetGameObject()->ActiveSelf() && p->blocker->ActiveSelf();
    }
    static bool InViews(const IOrderedView* v) {
        // Matches by address: the question is whether this very view is listed, not an equal one.
        for (const auto& node : OrderedViewsManager::Nodes())
            if (node.value == v) return true;
        return false;
    }
    // The blocker, beside the frame.
    void TapBlocker() { TapAt({20, 20}); }

    RectTransform* canvas = nullptr;
};

TEST_F(DialoguePanelTest, ItStartsHiddenAndTogglesWithTheScaleAnimation) {
    DialoguePanel* panel = MakePanel();
    std::vector<bool> told;
    // Subscribed after MakePanel has run its frame, so the initial hide is not recorded and the
    // list checked at the end holds just the two toggles.
    panel->OnVisibleChanged += engine::Action<bool>([&](bool v) { told.push_back(v); });
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(ObjectsShown(panel));
    EXPECT_EQ(Scale(panel), 0);

    panel->TogglePannel();
    EXPECT_TRUE(ObjectsShown(panel)) << "the objects show at the start of the animation";
    // Longer than the 0.2 s animation, so the scale has settled at exactly 1.
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Scale(panel), 1);
    panel->TogglePannel();
    EXPECT_TRUE(ObjectsShown(panel));
    Seconds(0.25f);
    EXPECT_FALSE(ObjectsShown(panel)) << "and hide at its end";
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(DialoguePanelTest, APanelSentBackHalfWayShrinksFromThereInTheWholeDuration) {
    DialoguePanel* panel = MakePanel();
    panel->ShowPannel(true, true);
    Seconds(0.1f);
    const float half = Scale(panel);
    EXPECT_NEAR(half, 0.5f, 0.1f);
    // The way back starts at about 0.5 and still takes the full 0.2 s, which is half the opening
    // speed. After 0.1 s the scale is therefore near 0.25; at the opening speed it would already
    // be 0.
    panel->ShowPannel(false, true);
    Seconds(0.1f);
    EXPECT_NEAR(Scale(panel), half / 2, 0.06f);
    EXPECT_TRUE(ObjectsShown(panel));
    // Together with the 0.1 s above this makes 0.21 s, just past the end of the closing animation.
    Seconds(0.11f);
    EXPECT_EQ(Scale(panel), 0);
    EXPECT_FALSE(ObjectsShown(panel));
}

TEST_F(DialoguePanelTest, TheAnimationRunsDuringAPause) {
    DialoguePanel* panel = MakePanel();
    // Paused before the panel is shown, so the whole animation has to pass under the pause. A
    // pause panel opens in just this situation.
    PauseManager::SetPause(true);
    panel->ShowPannel(true, true);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Scale(panel), 1);
}

TEST_F(DialoguePanelTest, BlockerClicksDuringTheAnimationTimeAreIgnored) {
    DialoguePanel* panel = MakePanel();
    panel->ShowPannel(true, true);
    Seconds(0.1f - 2 * kFrame);  // the tap's press lands 0.1 s after the opening
    TapBlocker();
    EXPECT_TRUE(panel->isVisible());
    // The first wait, the tap's two frames and this wait add up to 0.2 s, so the next tap meets a
    // finished animation and closes the panel.
    Seconds(0.1f);
    TapBlocker();
    EXPECT_FALSE(panel->isVisible());
    // The panel is shrinking now; a tap in the middle of its frame must not bring it back.
    TapAt(engine::RectTransformUtility::ScreenRect(panel->pannel.Get()).Center());
    EXPECT_FALSE(panel->isVisible());
}

// `back_when_uncovered` is the expected result and the opposite of `disable_on_overlap_view`: a
// panel that closes gives up its request and its place in the views, while one that only hides
// keeps both and returns.
struct OverlapCase {
    bool disable_on_overlap_view;
    float anim_duration;
    bool back_when_uncovered;
};

TEST_F(DialoguePanelTest, ANewerViewClosesOrHidesAPanelWithLinks) {
    // Both durations matter: with 0.2 s the hiding is spread over later frames, while with 0 there
    // is no animation to put it off.
    const OverlapCase cases[] = {{true, 0.2f, false}, {true, 0, false}, {false, 0.2f, true}, {false, 0, true}};
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "close " << c.disable_on_overlap_view << ", duration " << c.anim_duration);
        DialoguePanel* panel = MakePanel([&](DialoguePanel& p) {
            p.contains_external_links = true;
            p.disable_on_overlap_view = c.disable_on_overlap_view;
            p.anim_duration = c.anim_duration;
        });
        panel->ShowPannel(true, true);
        Seconds(0.25f);
        ASSERT_TRUE(InViews(panel));

        // The manager holds this stack object's address, so RemoveView has to run before the loop
        // pass ends.
        PlainView newer;
        OrderedViewsManager::AddView(&newer, 0);  // the panel hears of it inside the views' refresh
        Seconds(0.25f);
        EXPECT_FALSE(ObjectsShown(panel));
        EXPECT_EQ(panel->isVisible(), c.back_when_uncovered);
        EXPECT_EQ(InViews(panel), c.back_when_uncovered);
        EXPECT_EQ(newer.told, std::vector<bool>{true});

        OrderedViewsManager::RemoveView(&newer);
        // No frame runs after RemoveView, so a panel that was only hidden must get its objects
        // back within that call.
        EXPECT_EQ(ObjectsShown(panel), c.back_when_uncovered);
        engine::Object::Destroy(panel->GetGameObject());
        // The frame lets the destruction take effect. It also leaves the view list empty for the
        // next case.
        Frames(1);
        EXPECT_TRUE(OrderedViewsManager::Nodes().empty()) << "a disabled panel leaves the views";
    }
}

TEST_F(DialoguePanelTest, RequestsOnADestroyedPanelAreIgnoredAndACompletionRunsAtOnce) {
    DialoguePanel* panel = MakePanel();
    // The pointer is used below after Destroy, which works only while no frame has run; hence the
    // single Frames call at the very end.
    engine::Object::Destroy(panel);
    int completed = 0;
    // The completion must run inside this call, as no frame passes before the count is checked.
    // Work chained to the end of an animation is thus not left waiting on a dead panel.
    panel->TweenAnimation(true, [&] { ++completed; });
    panel->ShowPannel(true, true);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(panel->isVisible()) << "the request is stored";
    EXPECT_FALSE(ObjectsShown(panel));
    Frames(1);
}

// ---- the pause panel and the pause buttons ----

class PausePanelTest : public DialoguePanelTest {
protected:
    PausePanel* MakePausePanel(bool show_on_esc = true) {
        return MakePanel<PausePanel>([&](PausePanel& p) { p.show_on_esc = show_on_esc; });
    }
    template <class T>
    T* MakeButton(const char* name) {
        RectTransform* rect = nullptr;
        GameObject* go = CanvasConstructor::AddObject(name, canvas, rect);
        go->AddComponent<engine::Image>();
        // Added before T, because the tests use T's `button` without ever setting it: T has to
        // find the Button on its own object.
        go->AddComponent<engine::Button>();
        return go->AddComponent<T>();
    }
};

TEST_F(PausePanelTest, TheBackKeyPausesAndResumesAndTheBlockerResumes) {
    PausePanel* panel = MakePausePanel();
    Escape();
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_TRUE(panel->isVisible());
    Seconds(0.3f);
    Escape();
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_FALSE(panel->isVisible());
    Seconds(0.3f);

    // This time the pause comes from outside the panel, which opens in response. The wait that
    // follows is needed because blocker taps during the animation are ignored.
    PauseManager::SetPause(true);
    Seconds(0.3f);
    TapBlocker();
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(PausePanelTest, DisablingThePanelWhilePausedResumesTheGame) {
    PausePanel* panel = MakePausePanel();
    PauseManager::SetPause(true);
    // If the pause outlived the panel, the game would stand still with no panel left to resume it,
    // so disabling has to lift the pause and restore the time scale.
    panel->SetEnabled(false);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    Escape();
    EXPECT_FALSE(PauseManager::IsPaused()) << "its back key left with it";
}

TEST_F(PausePanelTest, PauseEventsDuringAFullscreenAdLeaveThePanelAlone) {
    PausePanel* panel = MakePausePanel();
    SceneLinks::isFullscreenAdVisible = [] { return true; };
    PauseManager::SetPause(true);
    EXPECT_FALSE(panel->isVisible());
    SceneLinks::isFullscreenAdVisible = nullptr;
    // The pause is still on from before, so it is dropped first; setting it again then counts as a
    // change and reaches the panel.
    PauseManager::SetPause(false);
    PauseManager::SetPause(true);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(PausePanelTest, TheScreenMaySleepWhileItShowsInANeverSleepScene) {
    engine::SceneManager::SetBuildList({"A", "NewShop"});
    engine::SceneManager::LoadScene("NewShop");
    Frames(1);
    // The canvas from SetUp belonged to the previous scene, so the newly loaded one needs its own.
    MakeCanvas();
    PausePanel* panel = MakePausePanel();
    // Shows that the panel recognised this scene as one that keeps the screen awake; without that,
    // the two timeout checks would test nothing.
    ASSERT_NE(panel->sleeplessScene, nullptr);
    PauseManager::SetPause(true);
    EXPECT_EQ(engine::Screen::SleepTimeout(), 60);
    PauseManager::SetPause(false);
    EXPECT_EQ(engine::Screen::SleepTimeout(), engine::SleepTimeout::NeverSleep);
}

TEST_F(PausePanelTest, AnApplicationPausePausesOnlyWhenThePanelIsToldToFollowIt) {
    PausePanel* panel = MakePausePanel();
    engine::Loop::SendApplicationPause(true);
    EXPECT_FALSE(PauseManager::IsPaused());
    panel->IgnoreApplicationPause(false);
    // The same message as before, with no return in between, so the setting alone explains the
    // different outcome.
    engine::Loop::SendApplicationPause(true);
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_TRUE(PauseManager::IsGamePaused()) << "the player's pause, so the return keeps it";
}

TEST_F(PausePanelTest, PauseButtonsSetAndFlipThePause) {
    auto* on = MakeButton<PauseButton>("Pause");
    on->pause = true;
    // `pause` is left at its default, which the test expects to be false.
    auto* off = MakeButton<PauseButton>("Resume");
    auto* flip = MakeButton<PauseToggleButton>("Flip");
    // Invokes the click event directly, so the test covers what the buttons do with a click and
    // not how a tap is routed.
    on->button->onClick.Invoke();
    EXPECT_TRUE(PauseManager::IsPaused());
    // A second click changes nothing, because this button sets the pause to a fixed value instead
    // of flipping it.
    on->button->onClick.Invoke();
    EXPECT_TRUE(PauseManager::IsPaused());
    off->button->onClick.Invoke();
    EXPECT_FALSE(PauseManager::IsPaused());
    flip->button->onClick.Invoke();
    EXPECT_TRUE(PauseManager::IsPaused());
    flip->button->onClick.Invoke();
    EXPECT_FALSE(PauseManager::IsPaused());
}

// ---- the quit question ----

class QuitMenuTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        menu = GameObject::Create("QuitMenu")->AddComponent<QuitMenu>();
    }
    QuitMenu* menu = nullptr;
};

TEST_F(QuitMenuTest, TheBackKeyOpensAndClosesTheQuestion) {
    Escape();
    ASSERT_TRUE(menu->panel);
    WarningPanel* first = menu->panel.Get();
    // The box is destroyed later, and a new one could be given the same address, so the id is what
    // tells the two apart.
    const engine::ObjectId first_id = first->Id();
    EXPECT_EQ(first->warning_text->GetText(), "Do you want to quit ?");
    EXPECT_TRUE(first->accept_button->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(first->cancel_button->GetGameObject()->ActiveSelf());

    // `disposed` turns true as soon as closing begins, while the menu keeps pointing to the box
    // until its animation ends.
    Escape();
    EXPECT_TRUE(first->disposed);
    Escape();  // during the closing animation: nothing new
    EXPECT_EQ(menu->panel.Get(), first);
    Seconds(0.6f);
    EXPECT_FALSE(menu->panel) << "the box is gone";
    Escape();
    ASSERT_TRUE(menu->panel);
    EXPECT_NE(menu->panel->Id(), first_id);
}

TEST_F(QuitMenuTest, AcceptQuitsCancelAndTheBackgroundClose) {
    menu->ShowQuitDialogue();
    Tap(menu->panel->accept_button.Get());
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_FALSE(menu->panel->disposed) << "the box stays";

    Tap(menu->panel->cancel_button.Get());
    EXPECT_TRUE(menu->panel->disposed);
    // Lets the old box disappear first, so the next call opens a fresh one and the background tap
    // is aimed at that.
    Seconds(0.6f);
    menu->ShowQuitDialogue();
    TapAt({10, 10});
    EXPECT_TRUE(menu->panel->disposed);
}

TEST_F(QuitMenuTest, TheTextComesFromTheTextTableByKey) {
    // Answers one key and returns the default for the rest, so the changed question proves that
    // the menu asks for exactly this key.
    SceneLinks::getString = [](const std::string& key, const std::string& def) { return key == "quit_dialogue" ? "Quitter ?" : def; };
    menu->ShowQuitDialogue();
    EXPECT_EQ(menu->panel->warning_text->GetText(), "Quitter ?");
    menu->HideDialogue();
    // Empty with no frame in between: this call drops the box at once, whereas the back key lets
    // it animate away.
    EXPECT_FALSE(menu->panel);
}

TEST_F(QuitMenuTest, ADisabledMenuDoesNotListen) {
    menu->SetEnabled(false);
    Escape();
    EXPECT_FALSE(menu->panel);
    // Looks beyond the menu's own pointer: no warning box may exist at all.
    EXPECT_FALSE(WarningPanel::IsShown());
}

}  // namespace
}  // namespace QLM::testing
