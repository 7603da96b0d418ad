/*
 * Calls the button's click handler directly, once per table row, and checks which scene is active
 * when the loader is idle again. The rows share one fixture, so each returns to MainMenu and
 * removes what it made before the next one starts.
 */
#include "framework/scenes/go_to_scene_button.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/scenes/scenes_fixture.h"

namespace QLM {
namespace {

using testing::ScenesTest;

class GoToSceneButtonTest : public ScenesTest {};

TEST_F(GoToSceneButtonTest, AClickSwitchesToTheNamedSceneOnlyWhileItsControlIsInteractable) {
    struct Case {
        const char* safeTarget;
        Scenes target;
        bool interactable;
        const char* expected;
    };
    // A filled safeTarget wins over target, an empty one falls back to the enum's scene, and a
    // control that is not interactable leaves MainMenu active.
    for (const Case& c : {Case{"Leprikon", Scenes::Map, true, "Leprikon"}, Case{"", Scenes::Map, true, "Map"},
                          Case{"", Scenes::Map, false, "MainMenu"}}) {
        engine::GameObject* go = engine::GameObject::Create("Go");
        engine::Ref<engine::GameObject> alive{go};  // the switch takes it with its scene
        go->AddComponent<engine::Button>()->SetInteractable(c.interactable);
        auto* button = go->AddComponent<GoToSceneButton>();
        button->safeTarget = c.safeTarget;
        button->target = c.target;
        engine::PointerEventData click;
        static_cast<engine::IPointerClickHandler*>(button)->OnPointerClick(click);
        ASSERT_TRUE(RunUntilIdle()) << c.expected;
        EXPECT_EQ(Active(), c.expected);
        if (Active() != "MainMenu") {
            SceneLoaderBase::SwitchToScene("MainMenu", -1);
            ASSERT_TRUE(RunUntilIdle());
        }
        // Only a row that switched nowhere still has its object here; the Ref tests false once the
        // object is gone.
        if (alive) engine::Object::Destroy(alive.Get());
        Frames(1);
    }
}

}  // namespace
}  // namespace QLM
