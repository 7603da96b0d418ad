#pragma once
// Effect and figure templates under "Game/Transformation/", looked up on every call (nothing is
// kept here); the caller makes the copy. A missing template is logged, naming its path, and gives null.
#include <string>

#include "engine/core/game_object.h"

namespace game {

class TransformationPersonageLoader {
public:
    static constexpr const char* kFolder = "Game/Transformation/";

    static engine::GameObject* Load(const std::string& name);
    static engine::GameObject* GetDino() { return Load("Dino"); }
    static engine::GameObject* GetGhost() { return Load("Ghost"); }
    static engine::GameObject* GetPumpkin() { return Load("Pumpkin"); }
    static engine::GameObject* GetFire() { return Load("Fire"); }
    static engine::GameObject* GetLight() { return Load("Light"); }
    static engine::GameObject* GetElectra() { return Load("Electra"); }

    // The template at `path`, or null with the error naming it; the elemental loader shares it.
    static engine::GameObject* LoadTemplate(const std::string& path);
};

}  // namespace game
