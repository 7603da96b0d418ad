#pragma once
// The game-data fixture with the shipped resource folder, the engine's types, the audio engine and
// the navigation components: scenes load from assets/scenes as the game loads them.
#include <gtest/gtest.h>

#include <string>

#include "audio/audio_controller_base.h"
#include "audio/audio_l10n_module.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/data/resources.h"
#include "engine/data/scene_file.h"
#include "engine/engine_types.h"
#include "engine/platform/application.h"
#include "engine/tween/tweens.h"
#include "framework/services/pause_manager.h"
#include "game/data/game_data_fixture.h"
#include "game/navigation/navigation_module.h"
#include "localization/init_localization.h"

namespace game::testing {

class NavigationTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        engine::RegisterEngineTypes();
        QLM::RegisterAudioL10nModule();
        RegisterNavigationModule();
        engine::Application::SetAssetsPath(std::string(POTIONSHOP_SOURCE_DIR) + "/assets");
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        // The sounds are found by name once localization has read the sound folders.
        QLM::InitLocalization::Init();
        // The audio groups and the pause outlive a test in one process: each test starts with the
        // sound on and the game running.
        QLM::AudioControllerBase::MuteAllStreams(false);
    }
    void TearDown() override {
        QLM::PauseManager::SetPause(false);
        engine::Tweens::Reset();
        GameDataTest::TearDown();
        engine::Resources::UnloadAll();
    }

    // Loads the shipped scene and runs its first frame.
    void OpenScene(const std::string& name) {
        engine::SceneFile::InstallSceneSource();
        ASSERT_TRUE(engine::SceneFile::LoadBuildList());
        ASSERT_TRUE(engine::SceneManager::LoadScene(name));
        Frame();
    }
    static void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
    }
    template <class T>
    static T* Find(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Whether the scale pulse keyed by the object's transform runs.
    static bool Pulses(const engine::Component* c) {
        return c && engine::Tweens::IsTweening(engine::TweenId(c->GetTransform()->GetInstanceID()));
    }
};

}  // namespace game::testing
