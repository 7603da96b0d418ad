#pragma once
// Switches to a scene on the back key: `sceneName` when it is set, else the scene of
// `target_scene`. While enabled it listens to the back key through KeyListener. `Action` can also
// be bound in the scene.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/input/key_code.h"
#include "framework/scenes/scenes.h"

namespace QLM {

class SwitchBackToScene : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override {
        f("sceneName", sceneName);
        f("target_scene", target_scene);
        f.Method("Action", &SwitchBackToScene::Action);
    }
    void OnEnable() override;
    void OnDisable() override;

    // The back key calls Action; other keys are ignored.
    void ProcessKey(engine::KeyCode key);
    void Action();

    std::string sceneName;  // a scene name; wins when not empty
    Scenes target_scene = Scenes::None;
};

}  // namespace QLM
