/*
 * Checks when a full-screen ad may hold up a scene change, using a simulated ads SDK whose state
 * the tests read back. Some tests switch scenes through SceneLoader and watch which scene is
 * active, while others call TryShow on an offer directly and judge the OfferReply. Ads exist only
 * after MakeManager, and a test that changes the SDK setup calls Configure before it.
 */
#include "services/ads/interstitial_ads_offer.h"

#include <gtest/gtest.h>

#include <string>

#include "ads_fixture.h"
#include "services/ads/ads_interop.h"
#include "services/ads/premium_inter_ad_base_offer.h"

namespace QLM {
namespace {

class InterstitialAdsOfferTest : public testing::AdsTest {
protected:
    void GoTo(const std::string& scene) {
        SceneLoader::SwitchToScene(scene, 0.1f);
        ASSERT_TRUE(RunUntilIdle());
    }
};

TEST_F(InterstitialAdsOfferTest, OnlyScenesOutsideTheBlackListAskForAnInterstitial) {
    InterstitialAdsOffer offer;
    for (const char* scene : {"InitScene", "None", "MainMenu", "RateMeScene", "HomeADSBox", "StartCutScene"})
        EXPECT_FALSE(offer.CanBeShown(scene)) << scene;
    EXPECT_TRUE(offer.CanBeShown("Map"));
    EXPECT_TRUE(offer.CanBeShown("NewShop"));
}

TEST_F(InterstitialAdsOfferTest, TheGameListsItsMarkedOffers) {
    GoTo("Map");
    EXPECT_TRUE(Logged("Initialize Scene Offers count: 2"));
    EXPECT_NE(SceneLoaderBase::FindOffer<InterstitialAdsOffer>(), nullptr);
}

TEST_F(InterstitialAdsOfferTest, LeavingTheMapWaitsUntilTheInterstitialClosed) {
    MakeManager();
    // This first switch leaves the main menu, a scene the offer refuses, so Map loads without an
    // ad and the next switch starts from Map.
    GoTo("Map");
    EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible()) << "none after the main menu";

    SceneLoader::SwitchToScene(Scenes::NewShop, 0.1f);
    Seconds(0.3f);
    EXPECT_EQ(engine::AdsSdk::FullscreenKind(), AdKind::Interstitial);
    // Two more seconds pass with the ad open and Map stays active, so the switch hangs on the ad's
    // closing and not on a timer.
    Seconds(2);
    EXPECT_EQ(Active(), "Map");
    CloseAd();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "NewShop");
}

TEST_F(InterstitialAdsOfferTest, WithoutAReadyInterstitialTheSwitchGoesOnAtOnce) {
    engine::AdsSdk::Configure(R"({"manager_ids": ["main"], "ads": {"Interstitial": {"fill": 0}}})");
    MakeManager();
    GoTo("Map");
    SceneLoader::SwitchToScene(Scenes::NewShop, 0.1f);
    ASSERT_TRUE(RunUntilIdle(1));
    EXPECT_EQ(Active(), "NewShop");
    EXPECT_EQ(engine::AdsSdk::FullscreenKind(), AdKind::None);
}

TEST_F(InterstitialAdsOfferTest, ASwitchDuringARewardedAdShowsNoInterstitial) {
    MakeManager();
    GoTo("Map");
    // The rewarded ad is already open when the switch starts and is not closed, so the new scene
    // has to load under it.
    ASSERT_TRUE(AdsManager::Show(AdKind::Rewarded));
    SceneLoader::SwitchToScene(Scenes::NewShop, 0.1f);
    ASSERT_TRUE(RunUntilIdle(1));
    EXPECT_EQ(Active(), "NewShop");
    EXPECT_EQ(engine::AdsSdk::FullscreenKind(), AdKind::Rewarded);
}

// Counts its OnShow calls.
struct CountingOffer : InterstitialAdsOffer {
    void OnShow(const std::string&) override { ++shown; }
    int shown = 0;
};

TEST_F(InterstitialAdsOfferTest, OnShowFollowsOnlyAShownInterstitial) {
    CountingOffer offer;
    EXPECT_EQ(offer.TryShow("Map", "NewShop"), OfferReply::Skipped) << "no manager yet";
    EXPECT_EQ(offer.shown, 0);
    MakeManager();
    EXPECT_EQ(offer.TryShow("Map", "NewShop"), OfferReply::ShowWithAds);
    EXPECT_EQ(offer.shown, 1);
}

TEST_F(InterstitialAdsOfferTest, ARefusedInterstitialOfASimulatedTransitionStillEndsIt) {
    int changed = 0;
    // No manager was made, so no ad can appear. The callback must still run, exactly once, or the
    // caller would wait forever for its transition.
    SceneLoader::SimulateTransition(engine::Action<>([&] { ++changed; }), true, 0.1f);
    ASSERT_TRUE(RunUntilIdle(1));
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible());
}

// ---- promotional interstitials ----

struct PromoOffer : PremiumInterAdBaseOffer {
    std::optional<std::set<std::string>> ScenesList() override { return std::set<std::string>{"Map"}; }
};

TEST_F(InterstitialAdsOfferTest, APromoShowsOnlyWhileOrdinaryInterstitialsAreOff) {
    // Zero load time and interval keep timing out of the replies below.
    engine::AdsSdk::Configure(R"({"manager_ids": ["main", "promo"], "interstitial_interval": 0, "ads": {"Interstitial": {"load_seconds": 0}}})");
    MakeManager();
    PromoOffer offer;
    EXPECT_EQ(offer.TryShow("Map", "NewShop"), OfferReply::Skipped) << "interstitials are on";
    AdsManager::DisableAdTypes(AdTypeFlags::Interstitial);
    // The first argument is the scene being left. Map is the target here, and the offer still
    // declines because NewShop is not in ScenesList.
    EXPECT_EQ(offer.TryShow("NewShop", "Map"), OfferReply::Skipped) << "not on its list";

    EXPECT_EQ(offer.TryShow("Map", "NewShop"), OfferReply::ShowWithAds);
    EXPECT_TRUE(AdsInterop::IsFullscreenAdVisible());
    // The promo shown by the call before is still open, so the same request that succeeded is now
    // refused.
    EXPECT_EQ(offer.TryShow("Map", "NewShop"), OfferReply::Skipped);
    CloseAd();
    EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible());
}

}  // namespace
}  // namespace QLM
