#include "services/ads/interstitial_ads_offer.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/scenes/scenes_fixture.h"
#include "services/ads/ads_interop.h"
#include "services/services_fixture.h"

namespace QLM {
namespace {

constexpr const char* kNotReady = "AdsManager: Show error: no mediation manager, the ad is not ready";

class InterstitialAdsOfferTest : public testing::ServicesTest<testing::ScenesTest> {};

TEST_F(InterstitialAdsOfferTest, OnlyScenesOutsideTheBlackListAskForAnInterstitial) {
    InterstitialAdsOffer offer;
    for (const char* scene : {"InitScene", "None", "MainMenu", "RateMeScene", "HomeADSBox", "StartCutScene"})
        EXPECT_FALSE(offer.CanBeShown(scene)) << scene;
    EXPECT_TRUE(offer.CanBeShown("Map"));

    EXPECT_EQ(offer.TryShow("MainMenu", "Map"), OfferReply::Skipped);
    EXPECT_FALSE(log.Contains(kNotReady));
    // Map asks the ads manager, which has no ad ready.
    EXPECT_EQ(offer.TryShow("Map", "PotionLaboratory"), OfferReply::Skipped);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, kNotReady));
}

TEST_F(InterstitialAdsOfferTest, TheGameListsItsMarkedOffersAndAnInterstitialNeverHoldsASwitch) {
    SceneLoader::SwitchToScene(Scenes::Map, 0.1f);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(Logged("Initialize Scene Offers count: 2"));
    EXPECT_NE(SceneLoaderBase::FindOffer<InterstitialAdsOffer>(), nullptr);

    SceneLoader::SwitchToScene(Scenes::PotionLaboratory, 0.1f);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "PotionLaboratory");
}

TEST_F(InterstitialAdsOfferTest, ARefusedInterstitialOfASimulatedTransitionStillEndsIt) {
    int changed = 0;
    SceneLoader::SimulateTransition(engine::Action<>([&] { ++changed; }), true, 0.1f);
    ASSERT_TRUE(RunUntilIdle(1));
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible());
}

}  // namespace
}  // namespace QLM
