/*
 * Runs whole scene switches through the frame loop of the fixture's world and checks what can be
 * seen from outside: the active scene, the overlay's alpha, the recorded progress, the log and the
 * ad subscriptions. A test starts a transition, may change it through the returned handler before
 * the next frame, then advances frames or seconds until the switcher is idle. FixedOffer and
 * FakeAds together steer the wait for an ad, and FrameLog turns log lines into frame numbers. The
 * switcher's state is static, so tests that loop over cases wait for it to finish and load the
 * start scene again before the next case.
 */
#include "framework/scenes/transition_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "framework/scenes/scenes_fixture.h"

namespace QLM {
namespace {

using testing::FakeAds;
using testing::ScenesTest;

class TransitionTest : public ScenesTest {};

// An offer that answers as it is told, for the ad wait.
class FixedOffer : public ISceneOffer {
public:
    explicit FixedOffer(OfferReply reply) : reply(reply) {}
    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    int priority() const override { return 0; }
    OfferReply TryShow(const std::string&, const std::string&) override { return reply; }
    std::optional<std::set<std::string>> ScenesList() override { return std::nullopt; }
    std::string OfferScene() override { return {}; }
    // Public so that a test can change the answer after registering the offer: the list shares the
    // object, so the next TryShow returns the new value.
    OfferReply reply;
};

TEST_F(TransitionTest, TheMainTransitionReportsItsExactProgressSequence) {
    SceneLoader::SwitchToScene(Scenes::Map, 0.2f);
    ASSERT_TRUE(RunUntilIdle());
    // 0.01, one frame for an empty preload, the engine's progress + 0.05 while loading (0, 0.3, and
    // 0.9 for the step before activation: the scene is half loaded before its objects wake), then 1
    // once activated.
    std::vector<float> expected = {0.01f, 0.05f, 0.35f, 0.95f, 1.0f};
    // The size has to match before the loop, which indexes `progress` by the length of `expected`
    // and would read past the end of a shorter recording.
    ASSERT_EQ(progress.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-5f) << i;
}

// The frame of the first log line holding each text.
struct FrameLog : engine::LogSink {
    // The parameter shares its name with the member and is moved from first, so the size must come
    // from `this->texts`. Members are initialised in declaration order, which is why `texts` has
    // to stay declared before `frames`. A frame of -1 means the text has not been seen yet.
    explicit FrameLog(std::vector<std::string> texts) : texts(std::move(texts)), frames(this->texts.size(), -1) {
        engine::Debug::AddSink(this);
    }
    // The sink registered its own address, so it has to leave the list before the object dies at
    // the end of the scope.
    ~FrameLog() override { engine::Debug::RemoveSink(this); }
    // The -1 check keeps the first match only, so later lines with the same text do not move the
    // recorded frame. One entry may match several texts.
    void Write(const engine::LogEntry& entry) override {
        for (size_t i = 0; i < texts.size(); ++i)
            if (frames[i] < 0 && entry.message.find(texts[i]) != std::string::npos)
                frames[i] = engine::Time::FrameCount();
    }
    std::vector<std::string> texts;
    std::vector<int> frames;
};

TEST_F(TransitionTest, TheLoadWaitsAFrameForThePreloadOnlyWhenLoadablesAreHandled) {
    struct Case {
        const char* kind;
        bool handle_loadables;
        int frames;  // from the start of the load routine to the start of the scene load
    } cases[] = {{"main", true, 1}, {"main", false, 0}, {"via empty", true, 1}, {"via empty", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.handle_loadables ? ", handling loadables" : ""));
        // Made anew for each case, so both frames start at -1 and no line from an earlier case
        // counts. The two texts are among the switcher's messages, which the fixture's settings
        // turn on.
        FrameLog seen({"Start load action of", "Load target scene: "});
        const bool main = std::string(c.kind) == "main";
        auto handler = main ? SceneLoader::SwitchToScene(Scenes::Map, 0.1f) : SceneLoaderBase::SwitchViaEmpty("Map");
        // Set after the switch was requested but before any frame has run, which is still early
        // enough for the load routine to follow it.
        handler->HandleILoadable(c.handle_loadables);
        ASSERT_TRUE(RunUntilIdle());
        ASSERT_GE(seen.frames[0], 0);
        // A missing load line fails here too: with frames[0] at 5 and frames[1] still -1 the
        // difference is -6, which is neither 0 nor 1.
        EXPECT_EQ(seen.frames[1] - seen.frames[0], c.frames);
        engine::SceneManager::LoadScene(start_scene_);
    }
}

TEST_F(TransitionTest, FadesTakeTheirRealTimeAndTheSwitcherIsFreeWhenTheFadeBackStarts) {
    engine::Time::SetTimeScale(0);  // fades run in real time
    auto handler = SceneLoader::SwitchToScene(Scenes::Map, 0.2f);
    handler->FadeOutDuration(0.4f);
    // Half of the 0.2 s fade in, hence an alpha near 0.5. The tolerance of 0.1 covers the frame
    // steps.
    Seconds(0.1f);
    EXPECT_NEAR(OverlayAlpha(), 0.5f, 0.1f);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "Map");
    // Still dark: the fade back has only begun.
    EXPECT_GT(OverlayAlpha(), 0.9f);
    EXPECT_TRUE(ServiceFade::IsFading());
    // The fade back lasts 0.4 s: it is still running after 0.3 s and over after 0.3 + 0.15 = 0.45
    // s.
    Seconds(0.3f);
    EXPECT_TRUE(ServiceFade::IsFading());
    Seconds(0.15f);
    EXPECT_FALSE(ServiceFade::IsFading());
    EXPECT_EQ(OverlayAlpha(), 0);
}

TEST_F(TransitionTest, HeldActivationKeepsProgressBelowOneUntilAllowed) {
    auto handler = SceneLoader::SwitchToScene(Scenes::Map, 0.1f);
    handler->AllowSceneActivation(false);
    // Much longer than the 0.1 s fade and the few loading steps, so a switcher that is still busy
    // afterwards can only be held by the activation flag.
    Seconds(1);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(Active(), "MainMenu");
    // Checked first because max_element on an empty vector returns end(), which must not be
    // dereferenced.
    ASSERT_FALSE(progress.empty());
    EXPECT_LT(*std::max_element(progress.begin(), progress.end()), 1.0f);
    // The engine's progress stops at 0.9 before activation, and the switcher adds 0.05.
    EXPECT_NEAR(progress.back(), 0.95f, 1e-5f);
    EXPECT_TRUE(Logged("Allow scene activation state changed to False"));

    handler->AllowSceneActivation();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "Map");
    EXPECT_EQ(progress.back(), 1.0f);
}

TEST_F(TransitionTest, TheViaEmptyTransitionPassesThroughNone) {
    std::vector<std::string> scenes;
    // The scene left is still readable in the report, though it is unloaded by then.
    engine::SceneManager::AddActiveSceneChanged([&](engine::Scene* previous, engine::Scene* next) {
        scenes.push_back((previous ? previous->Name() : "<none>") + " > " + (next ? next->Name() : "<none>"));
    });
    SceneLoaderBase::SwitchViaEmpty("Map");
    ASSERT_TRUE(RunUntilIdle());
    // Two reports rather than one: the old scene gives way to the empty one before the target
    // becomes active.
    EXPECT_EQ(scenes, (std::vector<std::string>{"MainMenu > None", "None > Map"}));
    // 0.01, the unload at half weight, an empty preload, then the load from 0.6 (its 0.9 step
    // reaches 1 already).
    std::vector<float> expected = {0.01f, 0.0f, 0.25f, 0.6f, 0.75f, 1.0f, 1.0f};
    // The sequence is not monotonic, as 0.01 is followed by 0. In the load part the engine's
    // progress counts half: 0.6 + 0.3 / 2 = 0.75, and 0.6 + 0.9 / 2 = 1.05 is reported as 1. The
    // last 1 comes with the activation.
    ASSERT_EQ(progress.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-5f) << i;
}

TEST_F(TransitionTest, AnAdOfferHoldsTheTransitionUntilTheFirstHiddenReport) {
    FakeAds ads;
    SceneLoaderBase::AddOffer(std::make_shared<FixedOffer>(OfferReply::ShowWithAds));
    SceneLoader::SwitchToScene(Scenes::Map, 0.1f);
    Seconds(0.5f);
    // The transition now listens for ad reports. The visibility flag has been false all along, so
    // it is a report that is awaited, not the flag's state.
    EXPECT_EQ(ads.reports.Count(), 1);
    EXPECT_EQ(Active(), "MainMenu");

    // An ad that becomes visible does not end the wait; only the report that it is hidden does.
    ads.Report(true);
    Seconds(0.5f);
    EXPECT_EQ(Active(), "MainMenu");

    ads.Report(false);
    // Read without running a frame: the wait unsubscribes while the report is being delivered.
    EXPECT_EQ(ads.reports.Count(), 0);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "Map");
    EXPECT_TRUE(Logged("Continue transition after all offers done"));
}

TEST_F(TransitionTest, StoppingATransitionDropsItsAdWaitSoALateReportTouchesNothing) {
    FakeAds ads;
    auto offer = std::make_shared<FixedOffer>(OfferReply::ShowWithAds);
    SceneLoaderBase::AddOffer(offer);
    auto stopped = SceneLoader::SwitchToScene(Scenes::Map, 0.1f);
    Seconds(0.5f);
    TransitionHandler::Stop();
    // Stopping works at once, with no frame in between: the switcher is free, the ad subscription
    // is gone and the overlay is clear.
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(ads.reports.Count(), 0);
    EXPECT_EQ(OverlayAlpha(), 0);

    // The offer is still registered, so without this change the second transition would wait for
    // an ad as well.
    offer->reply = OfferReply::Skipped;
    auto next = SceneLoader::SwitchToScene(Scenes::NewShop, 0.1f, engine::LoadSceneMode::Single);
    ads.Report(false);  // too late for the stopped one
    Frames(1);
    // The late report neither finished the new transition nor replaced it as the current one.
    EXPECT_EQ(SceneLoaderBase::GetTransitionHandler(), next);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "NewShop");
}

TEST_F(TransitionTest, AStoppedTransitionIsRefusedWhenAppliedAgainAndTheSwitcherStaysFree) {
    // A fade of 0.03 s takes 1.8 frames of 1/60 s, so one frame stops it midway and three frames
    // stop it after the fade in.
    for (int frames_before_stop : {0, 1, 3}) {  // accepted, fading in, faded
        SCOPED_TRACE(frames_before_stop);
        // Otherwise the error logged in an earlier pass would satisfy the check in this one.
        log.Clear();
        auto stopped = SceneLoader::SwitchToScene(Scenes::Map, 0.03f);
        Frames(frames_before_stop);
        TransitionHandler::Stop();

        EXPECT_EQ(SceneLoaderBase::ApplyTransition(stopped), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogType::Error,
                                 "SceneLoader ► The current transition is considered completed and cannot be reused."));
        // A refusal must not leave the switcher marked as busy, or the switch to NewShop below
        // could not start.
        EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
        auto next = SceneLoader::SwitchToScene(Scenes::NewShop, 0.03f);
        EXPECT_EQ(SceneLoaderBase::GetTransitionHandler(), next);
        ASSERT_TRUE(RunUntilIdle());
        EXPECT_EQ(Active(), "NewShop");
        engine::SceneManager::LoadScene(start_scene_);
    }
}

TEST_F(TransitionTest, ASimulatedTransitionRunsItsStepsInOrder) {
    FakeAds ads;
    std::vector<std::string> steps;
    SceneLoaderBase::OnScreenObscured += engine::Action<>([&] { steps.push_back("obscured"); });
    // Replaces the hook that FakeAds has just installed, so `ads` has to be constructed first.
    SceneLinks::showInterstitial = [&] { steps.push_back("ad"); };
    SceneLoader::SimulateTransition(
        engine::Action<>([&] {
            // The step's text carries the switcher's state, so the comparison of `steps` below
            // also proves that it was already free when the callback ran.
            steps.push_back(SceneLoaderBase::IsLoadingLevel() ? "changed while busy" : "changed");
            EXPECT_TRUE(ServiceFade::IsFading());  // the fade back has started
        }),
        true, 0.2f);
    EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "Simulation-Scene");
    Seconds(0.4f);
    // The screen is black after 0.2 s and the ad has been asked for, but the change waits for the
    // ad to be hidden.
    EXPECT_EQ(steps, (std::vector<std::string>{"obscured", "ad"}));
    ads.Report(false);
    // No frame runs after the report, so the callback is called from within it.
    EXPECT_EQ(steps, (std::vector<std::string>{"obscured", "ad", "changed"}));
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_FALSE(Logged("Check Scene Offers"));
}

TEST_F(TransitionTest, ASimulatedTransitionWithoutAdsCompletesTheFrameTheScreenIsBlack) {
    int frame_black = -1, frame_changed = -1;
    SceneLoaderBase::OnScreenObscured += engine::Action<>([&] { frame_black = engine::Time::FrameCount(); });
    SceneLoader::SimulateTransition(engine::Action<>([&] { frame_changed = engine::Time::FrameCount(); }), false, -1);
    Seconds(0.6f);
    // Needed beside the equality below, which would also hold if neither callback ran and both
    // frames were still -1.
    EXPECT_GT(frame_black, 0);
    EXPECT_EQ(frame_changed, frame_black);
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

}  // namespace
}  // namespace QLM
