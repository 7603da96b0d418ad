#pragma once
// The navigation fixture with the mini-games' components: the frame of the field games (a still
// field carrying one object of every common type, the search on from the first frame), the
// shipped game scenes, or an empty scene of the test's own for objects built by hand; taps at
// world points through the main camera.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "audio/audio_controller_base.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/data/instantiate.h"
#include "engine/data/resources.h"
#include "engine/data/scene_file.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/minigames/common/time_controller.h"
#include "game/minigames/field/end_less_enemy_field_controller.h"
#include "game/minigames/field/enemy.h"
#include "game/minigames/field/enemy_field_part.h"
#include "game/minigames/finder/base_finder_controller.h"
#include "game/minigames/finder/hidden_object_scene.h"
#include "game/minigames/finder/plompy_controller.h"
#include "game/minigames/minigames_module.h"
#include "game/navigation/navigation_fixture.h"
#include "localization/init_localization.h"

namespace game::testing {

// A field game without its briefing and enemies of its own: on its first frame the search is
// drawn, one object of every type lies on the start part, the heroine walks and the dial runs.
class FrameFieldGame : public HiddenObjectScene {
public:
    void Reflect(engine::FieldVisitor& f) override { HiddenObjectScene::Reflect(f); }
    void Awake() override { WireFieldGame(); }
    void Start() override {
        BaseFinderController* finder = _findController.Get();
        finder->InitFindController();
        _fieldController->InitEndlessEnemyField();
        EnemyFieldPart* start = _fieldController->ActiveParts().front().Get();
        for (RandomList<game::Name>* bag : {&finder->RandSearchedTypes(), &finder->RandOtherTypes()})
            for (int i = 0, n = bag->Count(); i < n; ++i) start->ActivateIngredientByName(bag->Get());
        StartWalk();
        StartSearch();
    }
    void Update() override {
        if (!_timeIsOver) UpdateEnemies();
    }
    void EndThisGame() override {
        StopHeroine();
        CalmAwakeEnemies();
        StopDial();
        _fieldController->StopMovingWorld();
        SwitchOffColliders();
        HiddenObjectScene::EndThisGame();
    }
};

// An enemy that keeps count: placed on its point, back under the field's pool holder and in its
// pool when reset.
class TestEnemy : public Enemy {
public:
    void Reflect(engine::FieldVisitor& f) override {
        Enemy::Reflect(f);
        f("_field", field);
    }
    void ResetEnemy() override {
        _isActivated = false;
        ++resets;
        if (!field) return;
        GetTransform()->SetParent(field->EnemiesPoolParent(), false);
        field->EnemiesPool().emplace_back(this);
    }
    void SetEnemyToPointOnField(engine::Transform* point) override {
        GetTransform()->SetParent(point, false);
        GetTransform()->SetLocalPosition({0, 0, 0});
    }
    void ActivateEnemy() override {
        _isActivated = true;
        ++wakes;
    }
    void DeactivateEnemy() override {
        _isActivated = false;
        ++calms;
    }

    engine::Ref<EndLessEnemyFieldController> field;
    int wakes = 0, calms = 0, resets = 0;
};

class MiniGamesTest : public NavigationTest {
protected:
    // The frame is served under the forest's name: the end window's restart reloads it by name.
    static constexpr const char* kForest = "PumpkinMineField";
    static constexpr const char* kGraveyard = "OverwhelmZombie";

    void SetUp() override {
        NavigationTest::SetUp();
        engine::Time::Reset();
        RegisterMiniGamesModule();
        engine::TypeRegistry::Register<FrameFieldGame>("FrameFieldGame");
        engine::TypeRegistry::Register<TestEnemy>("TestEnemy");
        QLM::InitLocalization::Init();  // the sounds by name
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Resources::Redirect(std::string("scenes/") + kForest, "");
        NavigationTest::TearDown();
    }

    // Frames until `done` holds, at most `seconds` of them; whether it came.
    static bool FramesUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < FramesIn(seconds); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // An empty active scene with a main camera at (0, 0, −10), size 5.
    static engine::Camera* OpenEmptyScene() {
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Test"));
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag(engine::Camera::kMainCameraTag);
        go->GetTransform()->SetPosition({0, 0, -10});
        return go->AddComponent<engine::Camera>();
    }

    // The objects of a document of the test's own, made in the active scene; its first root.
    static engine::GameObject* Build(const engine::Json& doc) {
        std::vector<engine::GameObject*> roots;
        EXPECT_TRUE(engine::SceneFile::Build(doc, roots, "test"));
        engine::GameObject* made = roots.empty() ? nullptr : engine::Instantiate(roots.front());
        if (made) made->SetName(roots.front()->Name());
        for (engine::GameObject* root : roots) delete root;
        return made;
    }

    static void ServeFrame() {
        engine::Resources::Redirect(std::string("scenes/") + kForest,
                                    std::string(POTIONSHOP_SOURCE_DIR) + "/tests/game/minigames/field_frame.scene.json");
    }
    // The frame after its first frame (the search drawn, every type on the start part).
    void OpenFrame() {
        ServeFrame();
        OpenScene(kForest);
    }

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
        Frames(1);
        engine::Input::QueuePointerUp({screen.x, screen.y});
        Frames(1);
    }
    static void Tap(const engine::GameObject* go) { TapAt(go->GetTransform()->Position()); }

    static bool Playing(const std::string& clip) { return QLM::AudioControllerBase::IsSoundPlaying(clip); }
};

}  // namespace game::testing
