#pragma once
// The framework fixture without its scene world, for the game data: a fresh preference store in a
// temporary folder, the generator seeded with the game's test seed, and the game data's types.
// The game data keeps no state of its own beyond handles to its objects, which read null once the
// engine's reset has destroyed them.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/data/prefs.h"
#include "framework/framework_fixture.h"
#include "game/data/game_data_module.h"

namespace game::testing {

class GameDataTest : public QLM::testing::FrameworkTest {
protected:
    GameDataTest() { with_scenes_ = false; }

    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Random::InitState(20261031);
        RegisterGameDataModule();
    }

    // What the next run sees after the application was killed: the store as last saved.
    void ReloadStoreFromDisk() { engine::Prefs::SetStorageFolder(folder_.string()); }
    // The older name of Frames(1), kept for tests written against it; new tests call Frames.
    static void Frame() { Frames(1); }

    engine::ScopedLogCapture& log_ = logs;
    const std::filesystem::path& folder_ = prefs_.Root();
};

}  // namespace game::testing
