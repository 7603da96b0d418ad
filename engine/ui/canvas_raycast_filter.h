#pragma once
// A component that can veto a hit on the elements at and below its object (a mask outside its
// rect, a canvas group that does not block raycasts).
#include "engine/core/vector.h"

namespace engine {

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screen_point) const = 0;
};

}  // namespace engine
