#pragma once
// The elemental figures and their burst under "Game/Elemental/", looked up on every call; the
// caller makes the copy. A missing template is logged, naming its path, and gives null.
#include <string>

#include "engine/core/game_object.h"
#include "game/shop/transformations/transformation_personage_loader.h"

namespace game {

class ElementalPersonageLoader {
public:
    static constexpr const char* kFolder = "Game/Elemental/";

    static engine::GameObject* Load(const std::string& name) {
        return TransformationPersonageLoader::LoadTemplate(kFolder + name);
    }
    static engine::GameObject* GetEarthPlomp() { return Load("ElementalEarthPlomp"); }
    static engine::GameObject* GetFirePlomp() { return Load("ElementalFirePlomp"); }
    static engine::GameObject* GetIcePlomp() { return Load("ElementalIcePlomp"); }
    static engine::GameObject* GetElectricPlomp() { return Load("ElementalElectricPlomp"); }
    static engine::GameObject* GetWaterPlomp() { return Load("ElementalWaterPlomp"); }
    static engine::GameObject* GetTransformationParticle() { return Load("ElementalTransformationParticle"); }
};

}  // namespace game
