#pragma once
// The ads layer over the simulated SDK in a world of the game's scene names, starting on the main
// menu, on Android, with a data folder of its own. The SDK serves every kind at once, without an
// interstitial interval, and closes its fullscreen ads only when told (Close); a test changes the
// configuration before MakeManager. The resets of the fixture chain (the engine's for the SDK, the
// ads module's for the manager, the mask and the last page's lookups) leave nothing to the next test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/ads_sdk.h"
#include "engine/platform/application.h"
#include "engine/platform/mediation_manager.h"
#include "framework/scenes/scenes_fixture.h"
#include "services/ads/ads_manager.h"
#include "services/services_fixture.h"
#include "support/temp_folder.h"

namespace QLM::testing {

class AdsTest : public ServicesTest<ScenesTest> {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Application::SetDataDir(data_.String());
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        engine::AdsSdk::Configure(config_);
        // Closed by the test, not by the clock.
        engine::AdsSdk::SetPlayerClosesAds(true);
    }

    // The ads manager as its start-up makes it, with its ads loaded.
    void MakeManager() {
        AdsManager::CreateManager();
        Frames(2);
    }
    static std::shared_ptr<engine::MediationManager> Sdk() { return AdsManager::current(); }
    // The player closes the fullscreen ad; its events arrive with the next frame.
    void CloseAd() {
        engine::AdsSdk::CloseFullscreen();
        Frames(1);
    }

    std::string config_ = R"({"manager_ids": ["main"], "interstitial_interval": 0, "rewarded_watch_seconds": 1,
        "ads": {"Banner": {"load_seconds": 0}, "Interstitial": {"load_seconds": 0}, "Rewarded": {"load_seconds": 0}}})";
    testsupport::TempFolder data_{"data"};
};

}  // namespace QLM::testing
