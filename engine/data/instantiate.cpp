#include "engine/data/instantiate.h"

#include "engine/core/debug.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene_manager.h"
#include "engine/data/scene_file.h"

namespace engine {

namespace {

// Builds the copy out of any scene; it joins one (and wakes up) only when placed.
GameObject* BuildCopy(GameObject* original) {
    Json doc = SceneFile::Save(original);
    std::vector<GameObject*> roots;
    SceneFile::Build(doc, roots, original->Name());
    if (roots.empty()) return nullptr;
    for (size_t i = 1; i < roots.size(); ++i) delete roots[i];
    GameObject* copy = roots.front();
    copy->SetName(original->Name() + "(Clone)");
    return copy;
}

GameObject* Place(GameObject* copy, Transform* parent) {
    if (parent) {
        copy->GetTransform()->SetParent(parent, false);  // joins the parent's scene and wakes up
    } else {
        SceneManager::AddRootToActiveScene(copy);
        Lifecycle::Activate(copy);
    }
    return copy;
}

}  // namespace

GameObject* Instantiate(GameObject* original, Transform* parent, bool world_position_stays) {
    if (!original) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    Vector3 world_pos = original->GetTransform()->Position();
    Quaternion world_rot = original->GetTransform()->Rotation();
    GameObject* copy = BuildCopy(original);
    if (!copy) return nullptr;
    Transform* t = copy->GetTransform();
    // The copy starts at the original's world pose (a template's own pose is its world pose),
    // or under a parent at the original's local pose unless the world pose is to stay.
    if (!parent) {
        t->SetLocalPosition(world_pos);
        t->SetLocalRotation(world_rot);
    } else if (world_position_stays) {
        t->SetLocalPosition(parent->WorldToLocalMatrix().MultiplyPoint3x4(world_pos));
        t->SetLocalRotation(Quaternion::Inverse(parent->Rotation()) * world_rot);
    }
    return Place(copy, parent);
}

GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    if (!original) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    GameObject* copy = BuildCopy(original);
    if (!copy) return nullptr;
    Transform* t = copy->GetTransform();
    if (parent) {
        t->SetLocalPosition(parent->WorldToLocalMatrix().MultiplyPoint3x4(position));
        t->SetLocalRotation(Quaternion::Inverse(parent->Rotation()) * rotation);
    } else {
        t->SetLocalPosition(position);
        t->SetLocalRotation(rotation);
    }
    return Place(copy, parent);
}

}  // namespace engine
