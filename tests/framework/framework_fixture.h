#pragma once
// The engine fixture plus a fresh framework in a two-scene world ("A" active, "B" loadable) with
// a preference store in a temporary folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/core/scene_manager.h"
#include "engine/data/prefs.h"
#include "engine/platform/application.h"
#include "framework/framework_module.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace QLM::testing {

using testsupport::kFrame;
using testsupport::WriteFile;

class FrameworkTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetFrameworkModule();
        engine::Prefs::SetStorageFolder(prefs_.String());
        RegisterFrameworkModule();
        if (with_scenes_) {
            engine::SceneManager::SetBuildList({"A", "B"});
            engine::SceneManager::SetSource({[](const std::string&) { return true; },
                                             [](const std::string&, std::vector<engine::GameObject*>&) { return true; }});
            engine::SceneManager::LoadScene("A");
        }
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetFrameworkModule();
    }

    // A resource folder of the test's own, for templates and settings assets.
    std::filesystem::path UseOwnAssets() {
        assets_.emplace("assets");
        engine::Application::SetAssetsPath(assets_->String());
        return assets_->Root();
    }

    // The folder UseOwnAssets made.
    const std::filesystem::path& OwnAssets() const { return assets_.value().Root(); }
    // Copies files of the game's resource folder into the test's own (UseOwnAssets first).
    void CopyGameAssets(std::initializer_list<const char*> files) {
        for (const char* file : files)
            std::filesystem::copy_file(std::filesystem::path(POTIONSHOP_SOURCE_DIR) / "assets" / file,
                                       OwnAssets() / file, std::filesystem::copy_options::overwrite_existing);
    }

    bool with_scenes_ = true;
    engine::ScopedLogCapture& log = logs;
    testsupport::TempFolder prefs_{"prefs"};

private:
    std::optional<testsupport::TempFolder> assets_;
};

}  // namespace QLM::testing
