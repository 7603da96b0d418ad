#pragma once
// One change of one pointer as the UI sees it: a finger (ids from 0) or the mouse (id -1).
#include "engine/core/vector.h"

namespace engine {

enum class PointerPhase {
    Began,       // pressed
    Moved,       // moved while pressed
    Stationary,  // held still
    Ended,       // released
    Canceled,    // taken away by the system: a release without a click
    Hover,       // the mouse moved with no button down
};

struct PointerSample {
    int id = -1;
    // Screen pixels, origin at the lower left.
    Vector2 position;
    PointerPhase phase = PointerPhase::Began;
};

}  // namespace engine
