#pragma once
// A fresh preference store in a temporary folder, a seeded generator and a log capture for every
// test of the game data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/loop.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/data/prefs.h"
#include "engine/platform/application.h"
#include "framework/framework_module.h"
#include "game/data/game_data_module.h"

namespace game::testing {

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder_ =
            std::filesystem::temp_directory_path() / ("potionshop-gamedata-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        engine::Prefs::Reset();
        engine::Application::Reset();
        engine::Prefs::SetStorageFolder(folder_.string());
        engine::Random::InitState(20261031);
        QLM::RegisterFrameworkModule();
        RegisterGameDataModule();
    }
    void TearDown() override {
        engine::SceneManager::Shutdown();
        engine::Prefs::Reset();
        std::filesystem::remove_all(folder_);
    }

    // What the next run sees after the application was killed: the store as last saved.
    void ReloadStoreFromDisk() { engine::Prefs::SetStorageFolder(folder_.string()); }
    static void Frame() { engine::Loop::Step(1.0f / 60.0f); }

    engine::ScopedLogCapture log_;
    std::filesystem::path folder_;
};

}  // namespace game::testing
