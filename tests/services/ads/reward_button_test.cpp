/*
 * Clicks a RewardButton and compares the player's money before and after to see when the reward of
 * 100 coins is granted. A ready rewarded ad is used first, an interstitial behind a simulated
 * transition replaces it when it is not ready, and with neither the click has no effect. Each test
 * sets up the ads, makes the manager and only then clicks.
 */
#include "services/ads/reward_button.h"

#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/core/game_object.h"
#include "engine/ui/pointer_event_data.h"
#include "game/data/data_base.h"

namespace QLM {
namespace {

class RewardButtonTest : public testing::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        button = engine::GameObject::Create("RewardButton")->AddComponent<RewardButton>();
    }
    void Click() {
        engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    static int Money() { return game::DataBase::GetInstance()->GetAmountMoney(); }

    RewardButton* button = nullptr;
};

TEST_F(RewardButtonTest, AWatchedRewardedAdGrantsTheCoinsOnce) {
    MakeManager();
    const int start = Money();
    Click();
    EXPECT_EQ(engine::AdsSdk::FullscreenKind(), AdKind::Rewarded);
    // Closing after 1.1 seconds earns the reward, while the next test closes after 0.3 seconds and
    // earns nothing.
    Seconds(1.1f);
    CloseAd();
    EXPECT_EQ(Money(), start + 100);
    // Further frames must not pay out the same ad a second time.
    Frames(5);
    EXPECT_EQ(Money(), start + 100);
}

TEST_F(RewardButtonTest, ARewardedAdClosedEarlyGrantsNothingAndShowsNoInterstitial) {
    MakeManager();
    const int start = Money();
    Click();
    Seconds(0.3f);
    CloseAd();
    Seconds(1);
    EXPECT_EQ(Money(), start);
    EXPECT_EQ(engine::AdsSdk::FullscreenKind(), AdKind::None);
}

TEST_F(RewardButtonTest, OnlyAnInterstitialGrantsTheCoinsBehindASimulatedTransition) {
    engine::AdsSdk::Configure(R"({"manager_ids": ["main"], "interstitial_interval": 0,
        "ads": {"Interstitial": {"load_seconds": 0}, "Rewarded": {"ready": false}}})");
    MakeManager();
    const int start = Money();
    Click();
    Seconds(0.6f);  // the screen is dark
    EXPECT_EQ(engine::AdsSdk::FullscreenKind(), AdKind::Interstitial);
    // The coins wait for the ad to close, so opening it alone changes nothing.
    EXPECT_EQ(Money(), start);
    CloseAd();  // whether watched or not
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Money(), start + 100);
}

TEST_F(RewardButtonTest, WithNeitherAdReadyAClickDoesNothing) {
    engine::AdsSdk::Configure(R"({"manager_ids": ["main"], "ads": {"Interstitial": {"ready": false}, "Rewarded": {"ready": false}}})");
    MakeManager();
    const int start = Money();
    Click();
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    Seconds(1);
    EXPECT_EQ(Money(), start);
}

}  // namespace
}  // namespace QLM
