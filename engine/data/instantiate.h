#pragma once
// Copies of templates and live objects. References inside the copied hierarchy point into the
// copy; references to anything else are kept.
#include "engine/core/game_object.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace engine {

// Without a parent the copy is a root of the active scene at the original's world pose. With a
// parent it keeps the original's local pose, or its world pose when `world_position_stays`.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool world_position_stays = false);
GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Copies the component's object and returns the matching component of the copy.
template <class T>
T* Instantiate(T* original, Transform* parent = nullptr, bool world_position_stays = false) {
    if (!original) return nullptr;
    GameObject* src = original->GetGameObject();
    const auto& comps = src->Components();
    size_t index = 0;
    while (index < comps.size() && comps[index].get() != original) ++index;
    GameObject* copy = Instantiate(src, parent, world_position_stays);
    if (!copy || index >= copy->Components().size()) return nullptr;
    return dynamic_cast<T*>(copy->Components()[index].get());
}

}  // namespace engine
