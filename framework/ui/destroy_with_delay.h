#pragma once
// Destroys its object `seconds` after OnStart, which a scene control or an animation event calls.
#include "engine/core/behaviour.h"

namespace QLM {

class DestroyWithDelay : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void OnStart();

    float seconds = 3;
};

}  // namespace QLM
