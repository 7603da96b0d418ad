/*
 * Checks the gate that accepts or refuses new sounds during a scene transition. It closes when the
 * screen is covered, which also stops FX and VOICE but not the music, and opens when the load
 * progress passes 0.5 or no transition is running. The fixture follows the scene loader's static
 * events to know the progress and the moment of covering, and probes the gate by playing a short
 * clip. One test drives a full scene switch, one calls the gate's handlers by hand, and one has a
 * coroutine wait on a refused sound.
 */
#include <gtest/gtest.h>

#include "audio/audio_controller.h"
#include "audio_l10n/audio_fixture.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "framework/scenes/scene_loader_base.h"

namespace QLM {
namespace {

class AudioGateTest : public testing::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // The long clips cannot run out early, so a sound found stopped was cut off by the
        // transition. The half-second c is the probe.
        SharedClips({"20.0 a", "20.0 b", "60.0 m", "0.5 c"});
        StartLocalization();
        SceneLoaderBase::OnLoadProgressChange += record_progress_;
        SceneLoaderBase::OnScreenObscured += record_obscured_;
    }
    void TearDown() override {
        // The loader's events are static and both handlers capture this, so they must be removed
        // before the fixture is destroyed.
        SceneLoaderBase::OnLoadProgressChange -= record_progress_;
        SceneLoaderBase::OnScreenObscured -= record_obscured_;
        AudioTest::TearDown();
    }
    // A short sound, stopped at once when it was accepted.
    static bool Accepted() {
        PlayingSound probe = AudioController::PlaySound("c");
        bool accepted = probe.IsPlaying();
        // Ends the probe at once, so that one probe per frame does not pile up sources. It is also
        // called on the empty handle of a refused sound.
        probe.Stop();
        return accepted;
    }
    float last_progress = 0;
    bool obscured = false;

private:
    engine::Action<float> record_progress_{[this](float p) { last_progress = p; }};
    engine::Action<> record_obscured_{[this] { obscured = true; }};
};

TEST_F(AudioGateTest, ACoveredScreenStopsTheSoundSidesAndTheGateOpensAboveHalfTheLoad) {
    PlayingSound fx = AudioController::PlaySound("a");
    PlayingSound voice = AudioController::PlaySound("b", StreamGroup::VOICE);
    PlayingSound music = AudioController::PlayMusic("m");
    ASSERT_NE(SceneLoaderBase::SwitchToScene("B", 0.2f), nullptr);

    bool refused_while_covered = false;
    bool accepted_at_or_below_half = false;
    float opened_at = -1;
    // The frame limit ends the loop if the load never finishes; the IsLoadingLevel check after it
    // then fails instead of the test hanging.
    for (int frame = 0; frame < 300 && SceneLoaderBase::IsLoadingLevel(); ++frame) {
        Frames(1);
        if (!obscured) {
            EXPECT_TRUE(Accepted()) << "before the screen is covered";
            continue;
        }
        EXPECT_FALSE(fx.IsPlaying());
        EXPECT_FALSE(voice.IsPlaying());
        EXPECT_TRUE(music.IsPlaying());
        bool accepted = Accepted();
        if (!accepted) refused_while_covered = true;
        // A progress of exactly 0.5 still counts as closed.
        if (accepted && last_progress <= 0.5f) accepted_at_or_below_half = true;
        // The -1 means not opened yet, so only the progress at the first accepted probe is kept.
        if (accepted && opened_at < 0) opened_at = last_progress;
    }

    EXPECT_TRUE(obscured);
    EXPECT_TRUE(refused_while_covered);
    EXPECT_FALSE(accepted_at_or_below_half);
    EXPECT_GT(opened_at, 0.5f);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_TRUE(Accepted());
    // A refusal at the gate is silent.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(AudioGateTest, TheGateOpensAgainOnceNoTransitionRuns) {
    // Closes the gate by hand with no scene load behind it.
    AudioControllerBase::OnSceneTransitionStart();
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    // No transition runs, so the next question finds the gate open.
    EXPECT_TRUE(AudioControllerBase::IsValidPlay());

    ASSERT_NE(SceneLoaderBase::SwitchToScene("B", 0.2f), nullptr);
    StepUntil([&] { return obscured; }, 2);
    ASSERT_TRUE(obscured);
    // With no frame between these calls the loader cannot report progress of its own. The gate
    // follows the latest value and does not latch: 0.4 is closed, 0.51 open, and 0.5 closes it
    // again.
    AudioControllerBase::OnSceneLoadProgressChange(0.4f);
    EXPECT_FALSE(AudioControllerBase::IsValidPlay());
    AudioControllerBase::OnSceneLoadProgressChange(0.51f);
    EXPECT_TRUE(AudioControllerBase::IsValidPlay());
    AudioControllerBase::OnSceneLoadProgressChange(0.5f);
    EXPECT_FALSE(AudioControllerBase::IsValidPlay());
}

// Waits on a sound and notes whether the gate was open at the very moment the routine resumed,
// which a check made after the frame could miss.
class Waiter : public engine::Behaviour {
public:
    engine::Routine WaitFor(PlayingSound sound) {
        co_await sound.Wait();
        resumed_open = AudioControllerBase::IsValidPlay();
        done = true;
    }
    bool done = false;
    bool resumed_open = false;
};

TEST_F(AudioGateTest, ARoutineWaitingOnARefusedHandleResumesOnceSoundsAreAcceptedAgain) {
    AudioControllerBase::GetGroups();  // the engine starts on first use and follows transitions from then on
    auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    // Without this the scene switch would destroy the waiter and its routine before the wait could
    // end.
    engine::Object::DontDestroyOnLoad(waiter->GetGameObject());
    ASSERT_NE(SceneLoaderBase::SwitchToScene("B", 0.2f), nullptr);
    StepUntil([&] { return obscured; }, 2);

    PlayingSound refused = AudioController::PlaySound("a", StreamGroup::VOICE);
    EXPECT_TRUE(refused == PlayingSound::Empty);
    EXPECT_FLOAT_EQ(refused, 0.1f);
    // The wait starts while the gate is closed, so after one frame the routine must still be
    // suspended, even though the handle is empty and no sound is playing.
    waiter->StartCoroutine(waiter->WaitFor(refused));
    Frames(1);
    EXPECT_FALSE(waiter->done);

    StepUntil([&] { return waiter->done; }, 5);
    EXPECT_TRUE(waiter->done);
    EXPECT_TRUE(waiter->resumed_open);
    EXPECT_GT(last_progress, 0.5f);
}

}  // namespace
}  // namespace QLM
