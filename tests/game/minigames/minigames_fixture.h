#pragma once
// The navigation fixture with the mini-games' components: the shipped forest scene, or an empty
// scene of the test's own for objects built by hand; taps at world points through the main camera.
#include <gtest/gtest.h>

#include <string>

#include "audio/audio_controller_base.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/minigames/field/end_less_enemy_field_controller.h"
#include "game/minigames/finder/base_finder_controller.h"
#include "game/minigames/minigames_module.h"
#include "game/navigation/navigation_fixture.h"
#include "localization/init_localization.h"

namespace game::testing {

class MiniGamesTest : public NavigationTest {
protected:
    static constexpr const char* kForest = "PumpkinMineField";

    void SetUp() override {
        NavigationTest::SetUp();
        engine::Time::Reset();
        RegisterMiniGamesModule();
        QLM::InitLocalization::Init();  // the sounds by name
    }
    void TearDown() override {
        engine::Input::Reset();
        NavigationTest::TearDown();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // An empty active scene with a main camera at (0, 0, −10), size 5.
    static engine::Camera* OpenEmptyScene() {
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Test"));
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag(engine::Camera::kMainCameraTag);
        go->GetTransform()->SetPosition({0, 0, -10});
        return go->AddComponent<engine::Camera>();
    }

    // The forest after its first frame (the search drawn, the start part laid out).
    void OpenForest() { OpenScene(kForest); }

    static BaseFinderController* Finder() { return engine::GameObject::FindObjectOfType<BaseFinderController>(); }
    static EndLessEnemyFieldController* Field() {
        return engine::GameObject::FindObjectOfType<EndLessEnemyFieldController>();
    }
    // The object of the type lying on the field; null when none lies there.
    static engine::GameObject* OnField(game::Name type) {
        for (const auto& ref : Field()->IngredientsOnField())
            if (engine::GameObject* go = ref.Get(); go && go->Name().find(engine::EnumName(type)) != std::string::npos)
                return go;
        return nullptr;
    }
    static game::Name SearchedType(int index) { return Finder()->IngredientsToFind().at(index)->typeOfItem; }

    // A press and a release at the world point, a frame each.
    static void TapAt(const engine::Vector3& world) {
        const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
        engine::Input::QueuePointerDown({screen.x, screen.y});
        Frame();
        engine::Input::QueuePointerUp({screen.x, screen.y});
        Frame();
    }
    static void Tap(const engine::GameObject* go) { TapAt(go->GetTransform()->Position()); }

    static bool Playing(const std::string& clip) { return QLM::AudioControllerBase::IsSoundPlaying(clip); }
};

}  // namespace game::testing
