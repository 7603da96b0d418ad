/*
 * Checks that the sound switch is read from the effects group alone but written to every group,
 * with each mute saved.
 */
#include "audio/game_settings.h"

#include <gtest/gtest.h>

#include "audio_l10n/audio_fixture.h"
#include "engine/data/prefs.h"

namespace QLM {
namespace {

class GameSettingsTest : public testing::AudioTest {};

TEST_F(GameSettingsTest, TheSoundSwitchFollowsTheEffectsGroupAndMutesEveryGroupSaved) {
    EXPECT_TRUE(GameSettings::IsSoundsEnabled());
    GameSettings::EnableSounds(false);
    EXPECT_FALSE(GameSettings::IsSoundsEnabled());
    for (AudioStreamContainer* g : AudioControllerBase::GetGroups()) {
        EXPECT_TRUE(g->IsMuted()) << g->Name();
        // The key prefix is spelled out here instead of using the constant, so changing the
        // constant, which would orphan settings already stored, makes this fail.
        EXPECT_EQ(engine::Prefs::GetInt(std::string("qlmgroupmuted") + g->Name()), 1) << g->Name();
    }
    // Only the effects group decides: music alone muted still counts as sound on.
    GameSettings::EnableSounds(true);
    AudioController::MuteStreams(StreamGroup::MUSIC, true);
    EXPECT_TRUE(GameSettings::IsSoundsEnabled());
    AudioController::MuteStreams(StreamGroup::FX, true);
    EXPECT_FALSE(GameSettings::IsSoundsEnabled());
}

}  // namespace
}  // namespace QLM
