#pragma once
// A debugging aid that survives scene loads and puts the game status back to Shop when it is
// destroyed (on quit). Kept out of the shipped scenes.
#include "engine/core/behaviour.h"

namespace game::w9dr::Update {

class Test : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game::w9dr::Update
