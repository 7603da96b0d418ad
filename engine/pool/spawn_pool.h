#pragma once
// A named pool of copies of templates. Spawning takes a despawned copy (or makes a new one),
// places it and activates it; despawning deactivates it and keeps it under the pool for the next
// spawn. Copies are never destroyed by the pool while it lives.
//
// Callbacks: the pool's spawn and despawn listeners get the copy's transform, and the copy's
// components get "OnSpawned" / "OnDespawned" (reflected methods, the pool as argument) after it
// is placed and activated, and before it is deactivated.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/behaviour.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace engine {

class GameObject;
class Transform;

// A template of the pool and how many copies to make when the pool wakes.
struct PrefabPool {
    Ref<GameObject> prefab;
    int preloadAmount = 0;
    void Reflect(FieldVisitor& f);
};

class SpawnPool : public Behaviour {
public:
    void Reflect(FieldVisitor& f) override;
    // Joins the pool manager under `poolName` (the object's name when empty) and preloads.
    void Awake() override;
    void OnDestroy() override;

    const std::string& PoolName() const { return pool_name_; }

    // Null (logged) without a template. Without a parent the copy goes under the pool's object.
    Transform* Spawn(GameObject* prefab);
    Transform* Spawn(GameObject* prefab, const Vector3& position, const Quaternion& rotation,
                     Transform* parent = nullptr);
    Transform* Spawn(GameObject* prefab, Transform* parent);
    // By the template's name, among the pool's templates.
    Transform* Spawn(const std::string& prefabName, const Vector3& position, const Quaternion& rotation,
                     Transform* parent = nullptr);
    // False (with a warning) for a transform this pool did not spawn or already despawned.
    bool Despawn(Transform* instance);
    // After `delay` seconds of scaled time.
    void Despawn(Transform* instance, float delay);
    void DespawnAll();
    bool IsSpawned(const Transform* instance) const;
    // Copies out now, in spawn order.
    std::vector<Transform*> Spawned() const;
    // Copies of the template (spawned or waiting).
    int CountOf(const GameObject* prefab) const;
    // Adds a template and makes its preload copies; a known template is left as it is.
    void AddTemplate(GameObject* prefab, int preloadAmount = 0);

    void AddSpawnListener(const Action<Transform*>& listener) { on_spawn_.push_back(listener); }
    void AddDespawnListener(const Action<Transform*>& listener) { on_despawn_.push_back(listener); }
    void RemoveSpawnListener(const Action<Transform*>& listener);
    void RemoveDespawnListener(const Action<Transform*>& listener);

private:
    struct Copies {
        std::vector<Ref<GameObject>> waiting;  // despawned, oldest first
    };
    GameObject* MakeCopy(GameObject* prefab);
    Transform* Holder();
    void Notify(const std::vector<Action<Transform*>>& listeners, Transform* t);

    std::string pool_name_;
    std::vector<PrefabPool> prefabs_;

    Ref<GameObject> holder_;                                            // inactive child keeping despawned copies
    std::map<std::uint64_t, Copies> copies_;                            // by template id
    std::vector<std::pair<Ref<GameObject>, Ref<GameObject>>> spawned_;  // (copy, template)
    std::map<std::uint64_t, int> counts_;
    std::vector<Action<Transform*>> on_spawn_, on_despawn_;
};

}  // namespace engine
