#pragma once
// The start-up gate every start-up hook passes first. It is open until the settings asset is first
// read; from then on it follows the asset's `static_awake_initialization`.
#include <string>

#include "engine/core/exception.h"

namespace QLM {

class AwakeStatic {
public:
    // Raised by Done when the gate is closed; ends the hook before it does anything.
    class SkipAwakeStatic : public engine::Exception {
    public:
        SkipAwakeStatic() : engine::Exception("by QLM Settings.") {}
    };

    // Returns when the gate is open, raises SkipAwakeStatic otherwise. `target` names the calling
    // hook and plays no part in the decision.
    static void Done(const std::string& target);

    static bool IsEnabled() { return enabled_; }
    // Set by the first read of the settings asset (and opened again by its reset).
    static void SetEnabled(bool enabled) { enabled_ = enabled; }

private:
    static inline bool enabled_ = true;
};

}  // namespace QLM
