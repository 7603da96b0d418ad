#pragma once
// The navigation fixture with the shop's components: "NewShop" loads from the shipped resource
// folder, and taps reach its UI and colliders at their screen points.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/data/prefs.h"
#include "engine/input/input.h"
#include "engine/input/pointer_targets.h"
#include "framework/services/service_container.h"
#include "game/data/data_base.h"
#include "game/data/potion_manager.h"
#include "game/navigation/navigation_fixture.h"
#include "game/shop/shop_module.h"
#include "localization/init_localization.h"

namespace game::testing {

class ShopTest : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        RegisterShopModule();
        QLM::InitLocalization::Init();  // the voice lines time the shop
    }

    // Opens the shop at that order with that status.
    void OpenShop(int order, StatusGame status = StatusGame::Map) {
        PotionManager::SetLastOpenedPotion(order);
        DataBase::SetStatus(status);
        QLM::ServiceContainer::CheckContainer();  // the event system the taps go through
        OpenScene("NewShop");
    }
    // Frames until the condition holds; false when `seconds` of game time pass first.
    static bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < FramesIn(seconds); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // A press and release at the object's screen point, as a finger would.
    static bool Tap(engine::GameObject* go) {
        auto at = engine::PointerTargets::ScreenPointOf(go);
        if (!at) return false;
        engine::Input::QueuePointerDown(*at);
        Frames(1);
        engine::Input::QueuePointerUp(*at);
        Frames(1);
        return true;
    }
    static void Key(engine::KeyCode key) {
        engine::Input::QueueKeyDown(key);
        Frames(1);
        engine::Input::QueueKeyUp(key);
        Frames(1);
    }
    int Errors() const { return log_.Count(engine::LogType::Error) + log_.Count(engine::LogType::Exception); }
};

}  // namespace game::testing
