#include "framework/services/pause_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "framework/framework_fixture.h"

namespace QLM {
namespace {

class PauseManagerTest : public testing::FrameworkTest {
protected:
    void TearDown() override {
        PauseManager::SetPause(false);
        FrameworkTest::TearDown();
    }
};

TEST_F(PauseManagerTest, OnlyAChangeStopsOrRestartsTimeAndAudioAndIsReported) {
    std::vector<bool> reports;
    engine::Action<bool> listener([&](bool paused) { reports.push_back(paused); });
    PauseManager::OnPause += listener;
    engine::Time::SetTimeScale(0.5f);
    PauseManager::SetPause(true);
    PauseManager::SetPause(true);
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(engine::AudioListener::Pause());
    PauseManager::SetPause(false);
    PauseManager::SetPause(false);
    EXPECT_EQ(engine::Time::TimeScale(), 1) << "resuming always gives 1";
    EXPECT_FALSE(engine::AudioListener::Pause());
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    PauseManager::OnPause -= listener;
}

}  // namespace
}  // namespace QLM
