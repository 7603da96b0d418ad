#pragma once
// Rect helpers of the framework's UI components.
#include <initializer_list>

#include "engine/core/vector.h"

namespace engine {
class RectTransform;
}

namespace QLM {

class RectTransformUtils {
public:
    // Moves the pivot to the middle without moving the element: the anchored position shifts by
    // (new pivot - old pivot) x size delta x local scale.
    static void CenterPivot(engine::RectTransform* rect);
    // The component-wise product of the vectors, starting from (1, 1); (1, 1) for none.
    static engine::Vector2 MultiplyV2(std::initializer_list<engine::Vector2> vectors = {});
};

}  // namespace QLM
