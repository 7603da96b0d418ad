/*
 * Runs the HUD inside the loaded Map scene and checks its money counter, pause menu and sound
 * switch, and what it does when scenes open and close. The fixture loads the scene and looks the
 * HUD up before each test; tests that load another scene do not touch that pointer afterwards.
 * Money changes go through the shared DataBase, and the counter is read back as text after some
 * frames have run.
 */
#include "game/navigation/ui_controller.h"

#include <gtest/gtest.h>

#include "audio/audio_controller.h"
#include "engine/core/time.h"
#include "engine/data/prefs.h"
#include "framework/services/pause_manager.h"
#include "game/data/data_base.h"
#include "game/navigation/navigation_fixture.h"

namespace game {
namespace {

class HudTest : public testing::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        OpenScene("Map");
        hud_ = Find<UIController>("HUD");
        ASSERT_NE(hud_, nullptr);
    }
    std::string Shown() const { return hud_->moneyAmount->GetText(); }
    static void Spend(int coins) { DataBase::GetInstance()->MoneyTransaction(-coins); }
    static bool Muted(QLM::StreamGroup g) { return QLM::AudioController::GetGroup(g)->IsMuted(); }

    UIController* hud_ = nullptr;
};

TEST_F(HudTest, TheCounterRollsToEachNewBalanceFromTheNumberShown) {
    EXPECT_EQ(Shown(), "300");
    Spend(30);
    EXPECT_TRUE(QLM::AudioController::IsSoundPlaying(UIController::kCoinSound, QLM::StreamGroup::FX));
    Seconds(0.5f);
    // Spending 30 takes the balance from 300 to 270, so half a second in, the text must lie
    // strictly between the two.
    const int halfway = std::stoi(Shown());
    EXPECT_GT(halfway, 270);
    EXPECT_LT(halfway, 300);
    // A second change during the roll starts from what is shown now and ends on the last balance.
    DataBase::GetInstance()->MoneyTransaction(100);
    Frames(1);
    // One frame of the new roll may already have moved the number, hence the margin of 2. The roll
    // ends on 300 - 30 + 100 = 370.
    EXPECT_NEAR(std::stoi(Shown()), halfway, 2);
    Seconds(1.1f);
    EXPECT_EQ(Shown(), "370");
}

TEST_F(HudTest, ACounterThatShowsNoNumberRollsFromTheNewBalance) {
    // "12x" shows that leading digits are not enough: a roll from 12 would not have reached 120
    // after one frame.
    for (const char* text : {"", "abc", "12x"}) {
        hud_->moneyAmount->SetText(text);
        hud_->MoneyUpdate(120);
        Frames(1);
        EXPECT_EQ(Shown(), "120") << text;
    }
}

TEST_F(HudTest, ThePauseMenuStopsTimeAndTheSoundSwitchMutesEveryGroupSaved) {
    hud_->ShowMenu();
    EXPECT_TRUE(hud_->menu->ActiveSelf());
    EXPECT_TRUE(hud_->_blockInput->ActiveSelf());
    EXPECT_FALSE(hud_->pauseButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(QLM::PauseManager::IsPaused());
    hud_->Sound();
    for (auto g : {QLM::StreamGroup::FX, QLM::StreamGroup::VOICE, QLM::StreamGroup::MUSIC}) EXPECT_TRUE(Muted(g));
    EXPECT_EQ(engine::Prefs::GetInt("qlmgroupmutedMUSIC"), 1);
    EXPECT_EQ(Find<engine::Image>("HUD/Menu/SoundButton")->GetSprite(), hud_->soundDisable.Get());
    hud_->HideMenu();
    EXPECT_FALSE(hud_->menu->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(HudTest, AHudOpeningWithTheEffectsUnmutedUnmutesEveryGroup) {
    QLM::AudioController::MuteStreams(QLM::StreamGroup::MUSIC, true, true);
    engine::SceneManager::LoadScene("Leprikon");
    Seconds(0.1f);
    EXPECT_FALSE(Muted(QLM::StreamGroup::MUSIC));
    EXPECT_EQ(engine::Prefs::GetInt("qlmgroupmutedMUSIC"), 0);
}

TEST_F(HudTest, ClosingASceneWithTheHudWritesTheInventory) {
    // With the key removed first, finding it afterwards proves that the scene change wrote it.
    engine::Prefs::DeleteKey(Const::DB);
    engine::SceneManager::LoadScene("MainMenu");
    Seconds(0.1f);
    EXPECT_TRUE(engine::Prefs::HasKey(Const::DB));
}

}  // namespace
}  // namespace game
