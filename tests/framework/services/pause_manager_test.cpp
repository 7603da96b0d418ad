/*
 * Checks what a pause does to the game: time scale zero, silent audio listener and held tweens,
 * all released by the resume. PauseManager is static, so the fixture subscribes a recording
 * handler in SetUp and undoes both the subscription and the pause in TearDown. The application
 * tests reach the pause through the engine loop, as when the game goes to the background. The
 * tween tests add TweenSetup as a second subscriber to the same event.
 */
#include "framework/services/pause_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/framework_fixture.h"
#include "framework/scenes/scene_links.h"
#include "framework/services/tween_setup.h"

namespace QLM::testing {
namespace {

class PauseManagerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        PauseManager::OnPause += heard_;
    }
    // The handler goes first, so the resume that follows is not recorded. The resume itself keeps
    // a paused clock and listener from leaking into the next test, and the advertisement callback
    // is dropped because it refers to data of a single test case.
    void TearDown() override {
        PauseManager::OnPause -= heard_;
        PauseManager::SetPause(false);
        SceneLinks::isFullscreenAdVisible = nullptr;
        FrameworkTest::TearDown();
    }

    std::vector<bool> events;
    // Kept as a member because unsubscribing needs the same handler that was subscribed.
    engine::Action<bool> heard_{[this](bool p) { events.push_back(p); }};
};

TEST_F(PauseManagerTest, APauseStopsTimeAndSoundOnceAndAResumeGivesScaleOne) {
    engine::Time::SetTimeScale(0.5f);
    PauseManager::SetPause(true);
    // A repeated pause changes nothing, which is why one event is expected after two calls.
    PauseManager::SetPause(true);
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(engine::AudioListener::Pause());
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_TRUE(PauseManager::IsGamePaused());

    PauseManager::TogglePause();
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    EXPECT_EQ(engine::Time::TimeScale(), 1) << "whatever the scale was before";
    EXPECT_FALSE(engine::AudioListener::Pause());
    // Runs one frame after the resume: a routine still holding the scale would have set it back to
    // 0 by now.
    Frames(1);
    EXPECT_EQ(engine::Time::TimeScale(), 1) << "the time-scale routine ended with the pause";
}

TEST_F(PauseManagerTest, ATimeScaleChangedDuringThePauseIsZeroAgainAfterTheNextFrame) {
    PauseManager::SetPause(true);
    Frames(1);
    // Stands for other code that sets the scale while the game is paused. The pause does not block
    // the write, but puts the zero back during the next frame.
    engine::Time::SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // The frame that restored the zero may have begun with scale 1, so the delta time is read one
    // frame later.
    Frames(1);
    EXPECT_EQ(engine::Time::DeltaTime(), 0) << "game time stands still again";
}

TEST_F(PauseManagerTest, ASoundThatIgnoresThePauseGoesOnPlaying) {
    // 441000 samples at 44100 per second make a clip of 10 seconds, long enough not to end by
    // itself during the three frames below.
    std::unique_ptr<engine::AudioClip> clip = engine::AudioClip::Create("click", 44100 * 10, 1, 44100);
    auto* go = engine::GameObject::Create("Sounds");
    auto* music = go->AddComponent<engine::AudioSource>();
    auto* click = go->AddComponent<engine::AudioSource>();
    for (engine::AudioSource* source : {music, click}) {
        source->SetClip(clip.get());
        source->Play();
    }
    click->SetIgnoreListenerPause(true);
    PauseManager::SetPause(true);
    Frames(3);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(click->IsPlaying());
    PauseManager::SetPause(false);
    // The music goes on without a second Play: the listener's pause held the source and did not
    // stop it.
    EXPECT_TRUE(music->IsPlaying());
}

// The application goes to the background and returns.
struct BackgroundCase {
    const char* name;
    bool player_paused;
    bool ad_visible;
    std::vector<bool> events;  // heard after the player's own pause
    bool paused_after;
    bool game_paused_after;
};

class ApplicationPauseTest : public PauseManagerTest, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(ApplicationPauseTest, FollowsTheApplicationUnlessThePlayerOrAnAdHoldsIt) {
    const BackgroundCase& c = GetParam();
    PauseManager::StaticAwake();
    SceneLinks::isFullscreenAdVisible = [&c] { return c.ad_visible; };
    if (c.player_paused) PauseManager::SetPause(true);
    // Drops the event of the player's own pause, leaving those caused by the trip to the
    // background.
    events.clear();

    std::vector<float> scales;
    engine::Loop::SendApplicationPause(true);
    scales.push_back(engine::Time::TimeScale());
    engine::Loop::SendApplicationPause(false);
    scales.push_back(engine::Time::TimeScale());

    EXPECT_EQ(events, c.events);
    EXPECT_EQ(PauseManager::IsPaused(), c.paused_after);
    EXPECT_EQ(PauseManager::IsGamePaused(), c.game_paused_after);
    // The scales are checked where the background alone causes the pause: 0 while away, 1 after
    // the return.
    if (!c.player_paused && !c.ad_visible) {
        EXPECT_EQ(scales, (std::vector<float>{0, 1}));
    }
}

// With nothing else holding the game, the trip gives one pause and one resume. After the player's
// pause there is no event at all and the game is still paused on return, so coming back does not
// lift a pause the player chose. During an advertisement the trip is ignored and both flags stay
// false.
INSTANTIATE_TEST_SUITE_P(Cases, ApplicationPauseTest,
                         ::testing::Values(BackgroundCase{"Alone", false, false, {true, false}, false, false},
                                           BackgroundCase{"AfterThePlayersPause", true, false, {}, true, true},
                                           BackgroundCase{"DuringAFullscreenAd", false, true, {}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- tweens and the pause ----

class TweenSetupTest : public PauseManagerTest {
protected:
    void SetUp() override {
        PauseManagerTest::SetUp();
        // Tweens left over from another test would be counted among the held ones, so they are
        // killed before the setup.
        engine::Tweens::KillAll();
        TweenSetup::InitDefault();
        target = engine::GameObject::Create("Target");
    }
    void TearDown() override {
        // Unsubscribed before the base TearDown, whose resume would otherwise still reach the
        // tween handler. Left in place, the static event would also carry it into later tests.
        PauseManager::OnPause -= engine::Action<bool>(&TweenSetup::OnPause);
        PauseManagerTest::TearDown();
    }
    // A move to x = 10 over 5 seconds, long enough to be still under way after the few frames a
    // test runs.
    engine::Tween Move() { return engine::Tweens::MoveX(target->GetTransform(), 10, 5); }

    engine::GameObject* target = nullptr;
};

TEST_F(TweenSetupTest, TheLibraryGetsTheGamesDefaults) {
    EXPECT_EQ(engine::Tweens::TweenCapacity(), 200);
    EXPECT_EQ(engine::Tweens::SequenceCapacity(), 10);
    EXPECT_FALSE(engine::Tweens::Recycling());
    EXPECT_TRUE(engine::Tweens::SafeMode());
    EXPECT_EQ(engine::Tweens::GetLogBehaviour(), engine::LogBehaviour::Verbose);
}

// Three tweens tell the cases apart: one running, one paused beforehand and one created and paused
// during the pause. The held list contains just the first, so the resume plays that one and leaves
// the other two alone.
TEST_F(TweenSetupTest, TheResumePlaysOnlyWhatThePauseHeld) {
    engine::Tween running = Move();
    engine::Tween paused_by_scene = Move();
    paused_by_scene.Pause();
    Frames(1);

    PauseManager::SetPause(true);
    EXPECT_FALSE(running.IsPlaying());
    ASSERT_TRUE(TweenSetup::paused_tweens.has_value());
    EXPECT_EQ(TweenSetup::paused_tweens->size(), 1u);
    engine::Tween made_during_pause = Move();
    made_during_pause.Pause();

    PauseManager::SetPause(false);
    EXPECT_TRUE(running.IsPlaying());
    EXPECT_FALSE(paused_by_scene.IsPlaying()) << "scene code paused it on purpose";
    EXPECT_FALSE(made_during_pause.IsPlaying()) << "not the pause's to touch";
    // The list is given up with the resume, so a later one cannot play tweens from an earlier
    // pause.
    EXPECT_FALSE(TweenSetup::paused_tweens.has_value());
}

TEST_F(TweenSetupTest, AResumeWithoutHeldTweensPlaysNothing) {
    engine::Tween paused_by_scene = Move();
    paused_by_scene.Pause();
    PauseManager::SetPause(true);
    // With nothing playing, the optional stays empty instead of holding an empty list.
    EXPECT_FALSE(TweenSetup::paused_tweens.has_value()) << "nothing was playing";
    PauseManager::SetPause(false);
    EXPECT_FALSE(paused_by_scene.IsPlaying());
}

}  // namespace
}  // namespace QLM::testing
