#pragma once
// A key text set in the scene; nothing reads it.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"

namespace game {

class Finder : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override { f("Key", Key); }

    std::string Key;
};

}  // namespace game
