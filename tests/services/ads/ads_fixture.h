#pragma once
// The ads layer over the simulated SDK in a world of the game's scene names, starting on the main
// menu, on Android, with a data folder of its own. The SDK serves every kind at once, without an
// interstitial interval, and closes its fullscreen ads only when told (Close); a test changes the
// configuration before MakeManager.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/ads_sdk.h"
#include "engine/platform/application.h"
#include "engine/platform/mediation_manager.h"
#include "framework/scenes/scenes_fixture.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_module.h"
#include "services/ads/last_page_ad.h"

namespace QLM::testing {

class AdsTest : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        data_ = TestFolder("data");
        std::filesystem::remove_all(data_);
        engine::Application::SetDataDir(data_.string());
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        RegisterAdsModule();
        AdsInterop::Reset();
        engine::AdsSdk::Reset();
        engine::AdsSdk::Configure(config_);
        // Closed by the test, not by the clock.
        engine::AdsSdk::SetPlayerClosesAds(true);
    }
    void TearDown() override {
        AdsManager::Reset();
        AdsInterop::Reset();
        engine::AdsSdk::Reset();
        LastPageAd::SetLookups(LastPageAd::DefaultLookups());
        engine::Application::Reset();
        std::filesystem::remove_all(data_);
        ScenesTest::TearDown();
    }

    // The ads manager as its start-up makes it, with its ads loaded.
    void MakeManager() {
        AdsManager::CreateManager();
        Step(2);
    }
    static std::shared_ptr<engine::MediationManager> Sdk() { return AdsManager::current(); }
    // The player closes the fullscreen ad; its events arrive with the next frame.
    void CloseAd() {
        engine::AdsSdk::CloseFullscreen();
        Step();
    }

    std::string config_ = R"({"manager_ids": ["main"], "interstitial_interval": 0, "rewarded_watch_seconds": 1,
        "ads": {"Banner": {"load_seconds": 0}, "Interstitial": {"load_seconds": 0}, "Rewarded": {"load_seconds": 0}}})";
    std::filesystem::path data_;
};

}  // namespace QLM::testing
