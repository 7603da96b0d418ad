/*
 * Finds a customer's accessory node by its fixed skeleton path; a null customer gives null.
 */
#include "game/shop/transformations/transformation_manager_utils.h"

namespace game {

engine::Transform* TransformationManagerUtils::GetAccessoryTransform(engine::Transform* personage) {
    return personage ? personage->Find(kAccessoryPath) : nullptr;
}

}  // namespace game
