#pragma once
// Marks a sprite the sprite slicer may cut: an enabled marker on an active object with a sprite
// renderer. Pieces the slicer leaves carry no marker, so they are never cut again.
#include "engine/core/behaviour.h"

namespace engine {

class Sliceable : public Behaviour {
public:
    void Reflect(FieldVisitor&) override {}
};

}  // namespace engine
