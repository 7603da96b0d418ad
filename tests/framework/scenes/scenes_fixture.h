#pragma once
// A world of the game's scene names (all loadable, all empty) starting on `start_scene_`, a
// settings asset with the switcher's messages on, the fade template with a plain overlay, a
// recording of load progress and a stand-in for the ads layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "framework/framework_fixture.h"
#include "framework/scenes/scene_links.h"
#include "framework/scenes/scene_loader.h"
#include "framework/scenes/transition_handler.h"
#include "framework/services/safe_event.h"
#include "framework/services/service_fade.h"

namespace QLM::testing {

inline const std::vector<std::string> kBuildList = {"InitScene", "MainMenu", "Map", "NewShop", "PotionLaboratory", "Leprikon"};

// The ads layer as the switcher sees it: a visibility flag with its reports and a count of shows.
struct FakeAds {
    FakeAds() {
        SceneLinks::isFullscreenAdVisible = [this] { return visible; };
        SceneLinks::subscribeAdVisibility = [this](const engine::Action<bool>& h) { reports += h; };
        SceneLinks::unsubscribeAdVisibility = [this](const engine::Action<bool>& h) { reports -= h; };
        SceneLinks::showInterstitial = [this] { ++shown; };
    }
    ~FakeAds() {
        SceneLinks::isFullscreenAdVisible = nullptr;
        SceneLinks::subscribeAdVisibility = nullptr;
        SceneLinks::unsubscribeAdVisibility = nullptr;
        SceneLinks::showInterstitial = nullptr;
    }
    void Report(bool v) {
        visible = v;
        reports.Invoke(v);
    }
    SafeEvent<bool> reports;
    bool visible = false;
    int shown = 0;
};

class ScenesTest : public FrameworkTest {
protected:
    void SetUp() override {
        with_scenes_ = false;
        FrameworkTest::SetUp();
        auto assets = UseOwnAssets();
        WriteFile(assets / "ProjectSettings.json", settings_);
        if (with_fade_template_)
            WriteFile(assets / "FadeScreen.prefab.json",
                      R"({"objects": [{"name": "FadeScreen", "components": [{"type": "ServiceFade"}],
                          "children": [{"name": "LoadingUI", "active": false}]}]})");
        engine::SceneManager::SetBuildList(kBuildList);
        engine::SceneManager::SetSource(
            {[](const std::string& name) { return std::count(kBuildList.begin(), kBuildList.end(), name) > 0; },
             [](const std::string&, std::vector<engine::GameObject*>&) { return true; }});
        engine::SceneManager::LoadScene(start_scene_);
        SceneLoaderBase::OnLoadProgressChange += record_progress_;
    }
    void TearDown() override {
        SceneLoaderBase::OnLoadProgressChange -= record_progress_;
        FrameworkTest::TearDown();
    }

    static std::string Active() { return SceneLoaderBase::GetCurrentSceneName(); }
    static float OverlayAlpha() {
        ServiceFade::Overlay* overlay = ServiceFade::CurrentOverlay();
        return overlay ? overlay->Alpha() : -1;
    }
    // Frames until the switcher is idle; false when it is still busy after `limit` seconds.
    bool RunUntilIdle(float limit = 5) {
        for (int i = 0; i < static_cast<int>(limit / kFrame) && SceneLoaderBase::IsLoadingLevel(); ++i) Frames(1);
        return !SceneLoaderBase::IsLoadingLevel();
    }
    bool Logged(const std::string& text) const { return log.Contains(text); }

    std::string start_scene_ = "MainMenu";
    std::string settings_ = R"({"scene_loader_debug": true})";
    bool with_fade_template_ = true;
    std::vector<float> progress;

private:
    engine::Action<float> record_progress_{[this](float p) { progress.push_back(p); }};
};

}  // namespace QLM::testing
