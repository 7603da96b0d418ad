#pragma once
// Switches to a scene when its UI element is clicked: `safeTarget` when it is set, else the scene
// of `target`.
#include <string>

#include "engine/data/reflect.h"
#include "framework/scenes/scenes.h"
#include "framework/ui/pointer_click_base.h"

namespace QLM {

class GoToSceneButton : public PointerClickBase {
public:
    void Reflect(engine::FieldVisitor& f) override {
        PointerClickBase::Reflect(f);
        f("safeTarget", safeTarget);
        f("resetGameMode", resetGameMode);
        f("target", target);
        f.Method("Click", static_cast<void (GoToSceneButton::*)()>(&GoToSceneButton::Click));
    }

    void Click(engine::PointerEventData& eventData) override;
    void Click();

    std::string safeTarget;  // a scene name; wins when not empty
    bool resetGameMode = false;  // the analytics game mode goes back to 0 first
    Scenes target = Scenes::None;
};

}  // namespace QLM
