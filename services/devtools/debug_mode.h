#pragma once
// A development button: each click writes the preference "DM" (1 when `isDebug` is off, 0 when it
// is on). Nothing in the game reads it.
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"

namespace QLM {

class DebugMOde : public engine::Behaviour {
public:
    static constexpr const char* kPrefKey = "DM";

    void Reflect(engine::FieldVisitor& f) override { f("isDebug", isDebug); }
    void Start() override;
    void OnClick();

    bool isDebug = false;
};

}  // namespace QLM
