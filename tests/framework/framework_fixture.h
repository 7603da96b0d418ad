#pragma once
// A fresh framework in a two-scene world ("A" active, "B" loadable) with a temporary preference
// store, a log capture and a frame driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/engine_types.h"
#include "engine/core/time.h"
#include "engine/data/prefs.h"
#include "engine/platform/application.h"
#include "framework/framework_module.h"

namespace QLM::testing {

constexpr float kFrame = 1.0f / 60.0f;

// A folder of its own for every test, removed afterwards.
inline std::filesystem::path TestFolder(const std::string& what) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return std::filesystem::temp_directory_path() / ("potionshop-" + what + "-" + name + "-" + std::to_string(getpid()));
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        prefs_ = TestFolder("prefs");
        std::filesystem::remove_all(prefs_);
        engine::Prefs::Reset();
        engine::Prefs::SetStorageFolder(prefs_.string());
        engine::RegisterEngineTypes();
        RegisterFrameworkModule();
        if (with_scenes_) {
            engine::SceneManager::SetBuildList({"A", "B"});
            engine::SceneManager::SetSource({[](const std::string&) { return true; },
                                             [](const std::string&, std::vector<engine::GameObject*>&) { return true; }});
            engine::SceneManager::LoadScene("A");
        }
    }
    void TearDown() override {
        engine::Prefs::Reset();
        std::filesystem::remove_all(prefs_);
        if (!assets_.empty()) std::filesystem::remove_all(assets_);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Loop::Step(kFrame);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    // A resource folder of the test's own, for templates and settings assets.
    std::filesystem::path UseOwnAssets() {
        assets_ = TestFolder("assets");
        std::filesystem::remove_all(assets_);
        std::filesystem::create_directories(assets_);
        engine::Application::SetAssetsPath(assets_.string());
        return assets_;
    }

    // Copies files of the game's resource folder into the test's own (UseOwnAssets first).
    void CopyGameAssets(std::initializer_list<const char*> files) {
        for (const char* file : files)
            std::filesystem::copy_file(std::filesystem::path(POTIONSHOP_SOURCE_DIR) / "assets" / file, assets_ / file,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    bool with_scenes_ = true;
    engine::ScopedLogCapture log;
    std::filesystem::path prefs_;
    std::filesystem::path assets_;
};

}  // namespace QLM::testing
