#pragma once
// A component of the scenery without behaviour of its own.
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"

namespace game {

class VortexPooler : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor&) override {}
    void Start() override {}
    void Update() override {}
};

}  // namespace game
