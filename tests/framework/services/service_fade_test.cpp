/*
 * Drives the static ServiceFade calls in three set-ups: an agent made by hand with a plain
 * overlay, assets with no template at all, and the FadeScreen template on the service canvas. A
 * Receiver registered in SetUp records the notifications while the fixture lets time pass, and the
 * opacity is read from the plain overlay or from the canvas group. Receivers live in a static
 * list, so the fixtures take theirs out in TearDown before the base fixture ends. Together the
 * cases fix when callbacks run, which target opacities notify, and when the overlay's object is
 * active.
 */
#include "framework/services/service_fade.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/engine_types.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/framework_fixture.h"
#include "framework/services/service_container.h"

namespace QLM {
namespace {

using testing::FrameworkTest;

// The log is searched for this text, so it has to match the warning ServiceFade writes, spelling
// and symbol included.
constexpr const char* kInterrupted = "ServieFade ► The current dimming operation is interrupted to start a new one.";

// Keeps the notifications as words in the order they arrive, so one vector comparison checks which
// were sent, how often and in what order.
struct Receiver : IFadeCallbackReceiver {
    void OnScreenBeganToGetDark() override {
        // Recorded before the throw, so a call that ends in an exception still counts.
        calls.push_back("dark");
        if (throws) throw std::runtime_error("receiver failed");
    }
    void OnScreenBecameFullyVisible() override { calls.push_back("visible"); }
    std::vector<std::string> calls;
    bool throws = false;
};

// An agent on an overlay object of its own, beneath the host, with a plain overlay the test reads.
class ServiceFadeTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        UseOwnAssets();  // no template: the agent is made here
        engine::GameObject* overlay = engine::GameObject::Create("FadeScreen");
        overlay->GetTransform()->SetParent(ServiceContainer::GetGameObject()->GetTransform(), false);
        // The first child of the overlay, which the loading UI test fetches again by index 0.
        engine::GameObject::Create("Loading")->GetTransform()->SetParent(overlay->GetTransform(), false);
        ServiceContainer::GetGameObject();
        agent = overlay->AddComponent<ServiceFade>();
        // Replaces the canvas group with an object whose opacity is a readable number; the test
        // holds its own shared pointer to it.
        agent->SetOverlay(plain);
        ServiceFade::AddReceiver(&receiver);
    }
    void TearDown() override {
        // The list stores the address of a fixture member, so it has to be taken out before the
        // fixture is destroyed, or later fades would call a dead object.
        ServiceFade::RemoveReceiver(&receiver);
        FrameworkTest::TearDown();
    }
    bool OverlayActive() const { return agent->GetGameObject()->ActiveSelf(); }

    std::shared_ptr<ServiceFade::PlainOverlay> plain = std::make_shared<ServiceFade::PlainOverlay>();
    ServiceFade* agent = nullptr;
    Receiver receiver;
};

TEST_F(ServiceFadeTest, AFadeRunsInRealTimeAndTellsTheReceiversAtItsEnds) {
    EXPECT_FALSE(OverlayActive());
    engine::Time::SetTimeScale(0);  // a paused game still fades
    int done = 0;
    ServiceFade::FadeScreen(1, 0.5f, engine::Action<>([&] { ++done; }));
    // "dark" is sent inside the FadeScreen call, before any time has passed, while the callback
    // waits for the end of the fade.
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"dark"}));
    EXPECT_TRUE(OverlayActive());
    // Half of the 0.5 s duration gives an opacity of about 0.5. The tolerance of 0.05 is worth
    // 0.025 s of fading and absorbs the rounding to whole frames.
    Seconds(0.25f);
    EXPECT_NEAR(plain->alpha, 0.5f, 0.05f);
    EXPECT_EQ(done, 0);
    // 0.55 s in total, past the duration, so the opacity has to be exactly the target and not
    // merely near it.
    Seconds(0.3f);
    EXPECT_EQ(plain->alpha, 1);
    EXPECT_EQ(done, 1);

    ServiceFade::FadeScreen(0, 0.5f, {});
    Seconds(0.6f);
    // The fade to 0 adds "visible" and no second "dark", and it switches the overlay's object off.
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"dark", "visible"}));
    EXPECT_FALSE(OverlayActive());
}

TEST_F(ServiceFadeTest, ANewFadeInterruptsTheRunningOneWhoseCallbackRunsAtOnce) {
    int first = 0;
    ServiceFade::FadeScreen(1, 1, engine::Action<>([&] { ++first; }));
    Seconds(0.5f);
    const float reached = plain->alpha;
    // Interrupting counts as completing for the old caller: its callback has run by the time this
    // call returns, and the last check shows that it does not run again.
    ServiceFade::FadeScreen(0, 1, {});
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, kInterrupted));
    EXPECT_EQ(first, 1);
    // The new fade starts where the old one stopped (its first step runs inside the call).
    EXPECT_NEAR(plain->alpha, reached, kFrame + 1e-4f);
    Seconds(0.9f);  // the full duration, whatever the opacity it starts from
    // From about 0.5, a fixed speed of 1 per second would have reached 0 after 0.5 s. Still being
    // above 0 after 0.9 s shows that the speed is fitted to the remaining distance.
    EXPECT_GT(plain->alpha, 0);
    Seconds(0.2f);
    EXPECT_EQ(plain->alpha, 0);
    EXPECT_EQ(first, 1);
}

TEST_F(ServiceFadeTest, AFadeWithoutDurationSetsTheOpacityAtOnce) {
    int done = 0;
    // With no duration the work is done when the call returns: the opacity is set, the callback
    // has run, and the result is false.
    EXPECT_FALSE(ServiceFade::FadeScreen(0.5f, 0, engine::Action<>([&] { ++done; })));
    EXPECT_EQ(plain->alpha, 0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(receiver.calls.empty());
    EXPECT_FALSE(OverlayActive());  // a middle value leaves a hidden overlay hidden
}

TEST_F(ServiceFadeTest, SetAlphaAndTheLoadingUI) {
    ServiceFade::FadeScreen(1, 1, {});
    // Ends the fade under way and sends nothing itself; the single "dark" below comes from the
    // FadeScreen call before it.
    ServiceFade::SetAlpha(0.2f);
    EXPECT_FALSE(ServiceFade::IsFading());
    EXPECT_EQ(plain->alpha, 0.2f);
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"dark"}));

    engine::GameObject* loading = agent->GetTransform()->GetChild(0)->GetGameObject();
    ServiceFade::HideLoadingUI();
    EXPECT_FALSE(loading->ActiveSelf());
    ServiceFade::ShowLoadingUI();
    EXPECT_TRUE(loading->ActiveSelf());
}

TEST_F(ServiceFadeTest, AThrowingReceiverStaysAndTheOthersAreTold) {
    // A local whose address goes into the static list, so it must be out of the list before the
    // test returns; the typed removal at the end does that.
    Receiver second;
    receiver.throws = true;
    ServiceFade::AddReceiver(&second);
    ServiceFade::AddReceiver(&receiver);  // no duplicate
    ServiceFade::CallEventBeganToGetDark();
    ServiceFade::CallEventBeganToGetDark();
    // Two calls each: a thrower dropped after its first exception would have 1, and a receiver
    // listed twice would have 4.
    EXPECT_EQ(receiver.calls.size(), 2u);
    EXPECT_EQ(second.calls.size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "ServiceFade runtime_error - receiver failed"));
    // Two receivers of this type are registered; the one added first, in SetUp, is found.
    EXPECT_EQ(ServiceFade::FindReceiver<Receiver>(), &receiver);
    // Takes out both receivers of the type at once, which the empty list proves. TearDown then
    // asks to remove one that is no longer listed.
    ServiceFade::RemoveReceiver<Receiver>();
    EXPECT_TRUE(ServiceFade::Receivers().empty());
}

// Own assets without a FadeScreen template, so ServiceFade has nothing to build an agent from and
// has to manage without an overlay.
class NoFadeTemplateTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        UseOwnAssets();
        ServiceFade::AddReceiver(&receiver);
    }
    void TearDown() override {
        ServiceFade::RemoveReceiver(&receiver);
        FrameworkTest::TearDown();
    }
    Receiver receiver;
};

TEST_F(NoFadeTemplateTest, EveryFadeCompletesAtOnceWithItsOwnThresholds) {
    struct Case {
        float target;
        std::vector<std::string> calls;
    };
    // The limits differ from those with an overlay: 0.95 tells nobody here but sends "dark" in the
    // template's table below, while 0.09 already counts as visible.
    for (const Case& c : {Case{1, {"dark"}}, Case{0.95f, {}}, Case{0.5f, {}}, Case{0.09f, {"visible"}}}) {
        receiver.calls.clear();
        // Cleared for each case, so the warning found below was written by this call and not by an
        // earlier one.
        log.Clear();
        int done = 0;
        EXPECT_FALSE(ServiceFade::FadeScreen(c.target, 0.5f, engine::Action<>([&] { ++done; })));
        // Checked without letting time pass: the duration of 0.5 s is ignored when there is
        // nothing to fade, so a caller waiting on the callback is not left hanging.
        EXPECT_EQ(done, 1) << c.target;
        EXPECT_EQ(receiver.calls, c.calls) << c.target;
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "QLM.ServiceFade: Prefab not found to path FadeScreen"));
    }
    EXPECT_FALSE(ServiceFade::HasAgent());
}

// The shipped "FadeScreen" template on the service canvas.
class FadeTemplateTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::RegisterEngineTypes();
        ServiceFade::AddReceiver(&receiver);
    }
    void TearDown() override {
        ServiceFade::RemoveReceiver(&receiver);
        FrameworkTest::TearDown();
    }
    // Builds the agent without a visible change.
    ServiceFade* Build() {
        // Half opacity lies between the notification limits, so no receiver is told and the object
        // stays hidden. The group is left at 0.5, which is why tests that need a clear start call
        // SetAlpha(0) afterwards.
        ServiceFade::FadeScreen(0.5f, 0, {});
        return ServiceFade::Agent();
    }
    // These helpers dereference the agent, so a test has to call Build or start a fade first.
    engine::CanvasGroup* Group() { return ServiceFade::Agent()->GetComponent<engine::CanvasGroup>(); }
    engine::Image* Background() { return ServiceFade::Agent()->GetComponent<engine::Image>(); }
    bool OverlayActive() { return ServiceFade::Agent()->GetGameObject()->ActiveSelf(); }

    Receiver receiver;
};

TEST_F(FadeTemplateTest, TheOverlayIsAHiddenFullScreenImageFirstOnTheServiceCanvas) {
    ServiceContainer::CheckCanvas();
    engine::RectTransform* canvas = ServiceContainer::ExistingCanvas();
    // Put on the canvas before the agent is built: an agent merely appended would get index 1, so
    // index 0 shows it is placed in front of existing children.
    engine::GameObject::CreateWith<engine::RectTransform>("Earlier")->GetTransform()->SetParent(canvas, false);

    ServiceFade* agent = Build();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->GetTransform()->Parent(), canvas);
    EXPECT_EQ(agent->GetTransform()->GetSiblingIndex(), 0);  // beneath the later UI agents
    EXPECT_FALSE(OverlayActive());
    auto* rect = dynamic_cast<engine::RectTransform*>(agent->GetTransform());
    ASSERT_NE(rect, nullptr);
    // Anchors from corner to corner with a size delta of zero make the rectangle exactly as large
    // as its parent at any resolution.
    EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(0, 0));
    ASSERT_NE(Group(), nullptr);
    EXPECT_EQ(ServiceFade::CurrentOverlay()->Alpha(), Group()->Alpha());
    EXPECT_EQ(Group()->Alpha(), 0.5f);
    ASSERT_NE(Background(), nullptr);
    EXPECT_EQ(agent->DefaultColor(), engine::Color::Black);

    // The loading UI: inactive children that follow the load progress once shown.
    ASSERT_EQ(agent->GetTransform()->ChildCount(), 2);
    // The template's child order matters here: index 0 is the bar, index 1 the percentage text.
    engine::GameObject* bar = agent->GetTransform()->GetChild(0)->GetGameObject();
    engine::GameObject* percent = agent->GetTransform()->GetChild(1)->GetGameObject();
    EXPECT_FALSE(bar->ActiveSelf());
    EXPECT_FALSE(percent->ActiveSelf());
    // A target of 1 switches the overlay's object on even without a duration, so the loading UI is
    // shown under an active parent.
    ServiceFade::FadeScreen(1, 0, {});
    ServiceFade::ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(0.25f);
    EXPECT_EQ(bar->GetComponent<engine::Image>()->FillAmount(), 0.25f);
    // A progress of 0.25 is shown as a percentage with one decimal, whereas the bar takes the
    // fraction as it is.
    EXPECT_EQ(percent->GetComponent<engine::Text>()->GetText(), "25.0%");
    ServiceFade::HideLoadingUI();
    EXPECT_FALSE(bar->ActiveSelf());
}

TEST_F(FadeTemplateTest, TheFadeMovesTheCanvasGroupInRealTimeDuringAPauseAndSetsTheColour) {
    Build();
    // Build leaves the group at 0.5; starting from there, the halfway check would see about 0.75
    // instead of 0.5.
    ServiceFade::SetAlpha(0);
    engine::Time::SetTimeScale(0);
    int done = 0;
    const engine::Color purple{0.4f, 0, 0.5f, 1};
    ServiceFade::FadeScreen(1, 0.5f, engine::Action<>([&] { ++done; }), purple);
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"dark"}));
    EXPECT_TRUE(OverlayActive());
    // The colour is applied within the call, not blended in over the duration.
    EXPECT_EQ(Background()->GetColor(), purple);
    Seconds(0.25f);
    EXPECT_NEAR(Group()->Alpha(), 0.5f, 0.05f);
    EXPECT_EQ(done, 0);
    Seconds(0.3f);
    EXPECT_EQ(Group()->Alpha(), 1);
    EXPECT_EQ(done, 1);

    ServiceFade::FadeScreen(0, 0.5f, {});  // transparent black: the template's own colour again
    EXPECT_EQ(Background()->GetColor(), engine::Color::Black);
    Seconds(0.6f);
    EXPECT_EQ(Group()->Alpha(), 0);
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"dark", "visible"}));
    EXPECT_FALSE(OverlayActive());
}

TEST_F(FadeTemplateTest, AnInterruptedFadeWarnsRunsItsCallbackAndTheNextStartsWhereItStopped) {
    Build();
    ServiceFade::SetAlpha(0);
    int first = 0;
    ServiceFade::FadeScreen(1, 1, engine::Action<>([&] { ++first; }));
    Seconds(0.5f);
    const float reached = Group()->Alpha();
    // Makes sure the first fade was really halfway, so that the comparison with the reached
    // opacity means something.
    EXPECT_NEAR(reached, 0.5f, 0.05f);
    ServiceFade::FadeScreen(0, 1, {});
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, kInterrupted));
    EXPECT_EQ(first, 1);
    EXPECT_NEAR(Group()->Alpha(), reached, kFrame + 1e-4f);
    Seconds(1.1f);
    EXPECT_EQ(Group()->Alpha(), 0);
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(OverlayActive());
}

// With the template the limits lie higher and lower than without it. Targets from 0.92 up send
// "dark" and leave the object on, 0.9 does not; 0.005 and 0 send "visible", 0.01 does not. The
// duration makes no difference to this, as 0.95 over 0.2 s and 0.92 at once show.
TEST_F(FadeTemplateTest, TheReceiversThresholdsWithTheTemplate) {
    struct Case {
        float target;
        float duration;
        std::vector<std::string> calls;
        bool active;  // the overlay's object afterwards, from a hidden overlay at half opacity
    };
    Build();
    for (const Case& c : {Case{1, 0.2f, {"dark"}, true}, Case{0.95f, 0.2f, {"dark"}, true}, Case{0.9f, 0.2f, {}, false},
                          Case{0.5f, 0, {}, false}, Case{0.01f, 0.2f, {}, false}, Case{0.005f, 0.2f, {"visible"}, false},
                          Case{0, 0, {"visible"}, false}, Case{0.92f, 0, {"dark"}, true}}) {
        // The case before may have left the overlay on, so each one is brought back to a hidden
        // object at half opacity before the calls are cleared.
        ServiceFade::Agent()->GetGameObject()->SetActive(false);
        ServiceFade::SetAlpha(0.5f);
        receiver.calls.clear();
        int done = 0;
        ServiceFade::FadeScreen(c.target, c.duration, engine::Action<>([&] { ++done; }));
        // The extra 0.1 s lets a timed fade finish and gives an immediate one some frames in which
        // a second callback would show up.
        Seconds(c.duration + 0.1f);
        EXPECT_EQ(done, 1) << c.target;
        EXPECT_EQ(receiver.calls, c.calls) << c.target << " in " << c.duration;
        EXPECT_NEAR(Group()->Alpha(), c.target, 1e-5f) << c.target;
        EXPECT_EQ(OverlayActive(), c.active) << c.target;
    }
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "Prefab not found"));
}

}  // namespace
}  // namespace QLM
