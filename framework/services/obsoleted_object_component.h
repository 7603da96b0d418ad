#pragma once
// Flags a scene object that should no longer be used: on its first frame it logs an error naming
// the object, its scene and `comment`, and deactivates the object.
#include <string>

#include "engine/core/behaviour.h"

namespace QLM {

class ObsoletedObjectComponent : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void Start() override;

    std::string comment;
};

}  // namespace QLM
