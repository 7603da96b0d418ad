#pragma once
// The rate-me module over the ads layer, in a world of the game's scene names with "RateMeScene",
// the shop, the laboratory and the map (all loadable, all empty), on Android. The module's
// resources are the test's own: `text_` and `clips_` (a manifest) and, with `with_panel_`, the
// game's panel template; the module sets up on first use, after SetUp.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/data/resources.h"
#include "engine/core/time.h"
#include "framework/scenes/scene_loader_base.h"
#include "services/ads/ads_fixture.h"
#include "services/rateme/rate_me_module.h"
#include "services/rateme/rate_me_plugin_module.h"

namespace QLM::testing {

inline const std::vector<std::string> kRateMeBuildList = {"InitScene", "MainMenu", "RateMeScene", "Map", "NewShop", "PotionLaboratory"};

class RateMeTest : public AdsTest {
protected:
    void SetUp() override {
        engine::Time::Reset();
        AdsTest::SetUp();
        RateMePlugin::RegisterRateMeModule();
        engine::SceneManager::SetBuildList(kRateMeBuildList);
        engine::SceneManager::SetSource(
            {[](const std::string& name) { return std::count(kRateMeBuildList.begin(), kRateMeBuildList.end(), name) > 0; },
             [](const std::string&, std::vector<engine::GameObject*>&) { return true; }});
        if (!text_.empty()) WriteFile(OwnAssets() / "RateMeModuleRes" / "RateMeText.txt", text_);
        if (!clips_.empty()) WriteFile(OwnAssets() / "RateMeModuleRes" / "clips.manifest", clips_);
        if (with_panel_) {
            std::filesystem::create_directories(OwnAssets() / "RateMeModuleRes");
            CopyGameAssets({"RateMeModuleRes/RateMeCanvas.prefab.json"});
        }
        // Fresh offers, as a new run makes them: the switcher keeps its list for the process.
        QLM::SceneLoaderBase::InitializeSceneOffers();
    }
    void TearDown() override {
        RateMePlugin::RateMeModule::Reset();
        AdsTest::TearDown();
        // The panels and scenes of one test never reach the next.
        engine::SceneManager::Shutdown();
        engine::Resources::UnloadAll();
        engine::Time::Reset();
    }

    std::string text_ = "English:Rate us!\nRussian:Оцени нас!\n";
    std::string clips_ = "3.2 rateme_English\n3.4 rateme_Russian\n";
    bool with_panel_ = false;
};

}  // namespace QLM::testing
