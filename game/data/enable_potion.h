#pragma once
// Shows its object only while a finished potion waits to be handed over: decided once, when the
// component is created; later status changes do not move it.
#include "engine/core/behaviour.h"

namespace game {

class EnablePotion : public engine::Behaviour {
public:
    void Awake() override;
    // Logs the object's own active flag every frame.
    void Update() override;
};

}  // namespace game
