#pragma once
// Switches to a scene on the back key: `sceneName` when it is set, else the scene of
// `target_scene`. `Action` can also be bound in the scene.
//
// Input seam: while enabled it listens to the back key through KeyListener (AddKey with Escape
// and ProcessKey when enabled, ProcessKey unsubscribed when disabled) once the back-key module lands.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "framework/scenes/scenes.h"

namespace QLM {

class SwitchBackToScene : public engine::Behaviour {
public:
    // The back key in the engine's key numbering.
    static constexpr int kEscape = 27;

    void Reflect(engine::FieldVisitor& f) override {
        f("sceneName", sceneName);
        f("target_scene", target_scene);
        f.Method("Action", &SwitchBackToScene::Action);
    }

    // The back key calls Action; other keys are ignored.
    void ProcessKey(int key);
    void Action();

    std::string sceneName;  // a scene name; wins when not empty
    Scenes target_scene = Scenes::None;
};

}  // namespace QLM
