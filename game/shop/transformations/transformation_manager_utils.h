#pragma once
// Where the transformations find their parts on a customer.
#include "engine/core/transform.h"

namespace game {

class TransformationManagerUtils {
public:
    static constexpr const char* kAccessoryPath = "SkeletonUtility-Root/root/Body/Head/ACCESSORY";

    // The node holding the customer's accessory groups; null when he has none.
    static engine::Transform* GetAccessoryTransform(engine::Transform* personage);
};

}  // namespace game
