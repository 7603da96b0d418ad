#pragma once
// Switches to a scene when clicked: `safeTarget` when it is set, else the scene of `target`.
//
// UI seam: derives from PointerClickBase once the UI toolkit lands, whose click calls Click.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "framework/scenes/scenes.h"

namespace QLM {

class GoToSceneButton : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override {
        f("safeTarget", safeTarget);
        f("resetGameMode", resetGameMode);
        f("target", target);
        f.Method("Click", &GoToSceneButton::Click);
    }

    void Click();

    std::string safeTarget;  // a scene name; wins when not empty
    bool resetGameMode = false;  // the analytics game mode goes back to 0 first
    Scenes target = Scenes::None;
};

}  // namespace QLM
