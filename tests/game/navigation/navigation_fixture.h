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
#include "support/temp_folder.h"

namespace game::testing {

class NavigationTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        QLM::ResetAudioL10nModule();
        QLM::RegisterAudioL10nModule();
        RegisterNavigationModule();
        engine::Application::SetAssetsPath(std::string(POTIONSHOP_SOURCE_DIR) + "/assets");
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        // The sounds are found by name once localization has read the sound folders.
        QLM::InitLocalization::Init();
    }
    void TearDown() override {
        GameDataTest::TearDown();
        QLM::ResetAudioL10nModule();
    }

    // Serves the shipped settings with the audio debug log on, from a copy in `folder`; for
    // PrepareResources, so every sound started is logged.
    static void ServeSettingsWithAudioLog(const testsupport::TempFolder& folder) {
        std::string text = testsupport::ReadFile(std::string(POTIONSHOP_SOURCE_DIR) + "/assets/ProjectSettings.json");
        const std::string off = "\"audio_controller_debug\": false";
        text.replace(text.find(off), off.size(), "\"audio_controller_debug\": true");
        folder.Write("ProjectSettings.json", text);
        engine::Resources::Redirect("ProjectSettings", (folder / "ProjectSettings.json").string());
    }

    // Loads the shipped scene and runs its first frame.
    void OpenScene(const std::string& name) {
        engine::SceneFile::InstallSceneSource();
        ASSERT_TRUE(engine::SceneFile::LoadBuildList());
        ASSERT_TRUE(engine::SceneManager::LoadScene(name));
        Frames(1);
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
