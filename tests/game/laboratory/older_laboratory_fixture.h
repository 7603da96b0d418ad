#pragma once
// The navigation fixture with the laboratory's components: "OlderLaboratory" loads from the
// shipped resource folder with every common ingredient in stock, and presses reach its colliders
// at their screen points.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/services/service_container.h"
#include "game/data/data_base.h"
#include "game/laboratory/laboratory_module.h"
#include "game/laboratory/older/potion_laboratory.h"
#include "game/navigation/navigation_fixture.h"

namespace game::testing {

class OlderLaboratoryTest : public NavigationTest {
protected:
    static constexpr int kStock = 5;

    void SetUp() override {
        NavigationTest::SetUp();
        RegisterLaboratoryModule();
        engine::Input::Reset();
    }
    // A finger left down must not press into the next test of the process.
    void TearDown() override {
        NavigationTest::TearDown();
        engine::Input::Reset();
    }

    // Opens the scene with that status, every common ingredient at kStock and `amanita` of the
    // recipe's main ingredient.
    PotionLaboratory* Open(StatusGame status = StatusGame::Cooking, int amanita = 1) {
        DataBase* db = DataBase::GetInstance();
        for (game::Name n : db->GetIngredientsOfType(TypeOfIngridient::RANDOM)) SetStock(n, kStock);
        SetStock(game::Name::Amanita, amanita);
        DataBase::SetStatus(status);
        QLM::ServiceContainer::CheckContainer();
        OpenScene("OlderLaboratory");
        return PotionLaboratory::Instance();
    }
    static void SetStock(game::Name n, int amount) {
        DataBaseValue* row = DataBase::GetInstance()->GetValueByName(n);
        if (row) row->Replenish(amount - row->GetAmount());
    }
    static int Stock(game::Name n) {
        DataBaseValue* row = DataBase::GetInstance()->GetValueByName(n);
        return row ? row->GetAmount() : -1;
    }

    int Errors() const { return log_.Count(engine::LogType::Error) + log_.Count(engine::LogType::Exception); }
    static engine::GameObject* Go(const std::string& path) { return engine::GameObject::Find(path); }
    static engine::Vector2 ScreenOf(engine::Vector3 world) {
        return engine::Vector2(engine::Camera::Main()->WorldToScreenPoint(world));
    }
    // The finger goes down on the world point (one frame), stays and comes up.
    static void Press(engine::Vector3 world) {
        engine::Input::QueuePointerDown(ScreenOf(world));
        Frame();
    }
    static void Release() {
        engine::Input::QueuePointerUp(engine::Vector2(engine::Input::MousePosition()));
        Frame();
    }
    static void Tap(engine::Vector3 world) {
        Press(world);
        Release();
    }
    // Picks the object, moves it in a few frames onto the world point and lets go.
    static void DragTo(engine::GameObject* go, engine::Vector2 to) {
        engine::Vector3 from = go->GetTransform()->Position();
        Press(from);
        for (int i = 1; i <= 4; ++i) {
            engine::Vector3 at = from + (engine::Vector3(to.x, to.y, from.z) - from) * (static_cast<float>(i) / 4);
            engine::Input::QueuePointerMove(ScreenOf(at));
            Frame();
        }
        Release();
    }
};

}  // namespace game::testing
