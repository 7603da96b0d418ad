#pragma once
// The developer tools over the ads layer, starting on the main menu with the hidden door on an
// object of its own and the access code 7391 in the settings. The ads manager is made by the
// tests that need it (MakeManager).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/data/resources.h"
#include "engine/core/time.h"
#include "services/ads/ads_fixture.h"
#include "services/devtools/devtools_module.h"
#include "services/devtools/hidden_information.h"

namespace QLM::testing {

class DevtoolsTest : public AdsTest {
protected:
    void SetUp() override {
        settings_ = R"({"scene_loader_debug": true, "hidden_information_code": "7391"})";
        engine::Time::Reset();
        AdsTest::SetUp();
        RegisterDevtoolsModule();
        door = engine::GameObject::Create("HiddenInformation")->AddComponent<HiddenInformation>();
    }
    // The windows, prompts and overlays of one test never reach the next.
    void TearDown() override {
        AdsTest::TearDown();
        engine::SceneManager::Shutdown();
        engine::Resources::UnloadAll();
        engine::Time::Reset();
    }
    // Taps on the door, one a frame, as a finger does.
    void TapDoor(int times) {
        for (int i = 0; i < times; ++i) {
            door->Tap();
            Step();
        }
    }
    // The prompt's piece.
    static engine::GameObject* Prompt() { return engine::GameObject::Find("HiddenInfo/AccessWindow"); }

    HiddenInformation* door = nullptr;
};

}  // namespace QLM::testing
