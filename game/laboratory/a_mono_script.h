#pragma once
// Base of the laboratory controllers: the engine's creation, first-frame and per-frame callbacks
// as the controller's own three steps.
#include "engine/core/behaviour.h"

namespace game {

class AMonoScript : public engine::Behaviour {
public:
    void Awake() final { InitAwake(); }
    void Start() final { InitStart(); }

protected:
    // Builds the controller's tables and references.
    virtual void InitAwake() = 0;
    // Starts the scene.
    virtual void InitStart() = 0;
    virtual void SUpdate() = 0;
};

}  // namespace game
