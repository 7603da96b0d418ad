/*
 * Recycles game objects so that repeated spawning does not build them afresh. AddTemplate
 * registers a template under a key made from its object id; Spawn then takes the oldest living
 * copy waiting under that key or builds one with MakeCopy, and records the pair in `spawned_`.
 * Despawn looks the copy up there, removes it and parks it under the inactive holder for the next
 * Spawn. Callbacks run in the middle of both paths and may call back into the pool, so the
 * bookkeeping is done before they are called.
 */
#include "engine/pool/spawn_pool.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/data/instantiate.h"
#include "engine/data/reflect.h"
#include "engine/pool/pool_manager.h"

namespace engine {

namespace {
// Index in the high 32 bits, generation in the low: index 3, generation 2 gives 0x300000002. Two
// objects with the same index but different generations get different keys.
std::uint64_t KeyOf(const Object* o) { return (std::uint64_t{o->Id().index} << 32) | o->Id().generation; }

// Holds the copy through a Ref because it may be destroyed during the wait; the timer then ends
// without doing anything.
Routine DespawnLater(SpawnPool* pool, Ref<Transform> instance, float delay) {
    co_await Seconds(delay);
    if (Transform* t = instance.Get()) pool->Despawn(t);
}
}  // namespace

void PrefabPool::Reflect(FieldVisitor& f) {
    f("prefab", prefab);
    f("preloadAmount", preloadAmount);
}

void SpawnPool::Reflect(FieldVisitor& f) {
    f("poolName", pool_name_);
    f("prefabs", prefabs_);
}

void SpawnPool::Awake() {
    if (pool_name_.empty()) pool_name_ = GetGameObject()->Name();
    PoolManager::Add(this);
    // AddTemplate appends to `prefabs_`, so the list is walked from a copy and rebuilt from empty.
    // Entries whose template is gone drop out, and a template listed twice keeps only its first
    // entry and preload amount.
    std::vector<PrefabPool> listed = prefabs_;
    prefabs_.clear();
    for (auto& p : listed)
        if (GameObject* prefab = p.prefab.Get()) AddTemplate(prefab, p.preloadAmount);
}

void SpawnPool::OnDestroy() { PoolManager::Remove(this); }

// Made on first use, and made again if the earlier holder has been destroyed.
Transform* SpawnPool::Holder() {
    if (GameObject* h = holder_.Get()) return h->GetTransform();
    GameObject* h = GameObject::Create("Despawned");
    h->SetActive(false);  // copies under it stay asleep
    h->GetTransform()->SetParent(GetTransform(), false);
    holder_ = h;
    return h->GetTransform();
}

void SpawnPool::AddTemplate(GameObject* prefab, int preloadAmount) {
    if (!prefab) return;
    std::uint64_t key = KeyOf(prefab);
    // A key in `copies_` marks the template as known. Spawn relies on this to call AddTemplate
    // every time without adding duplicates; the preload amount of a repeated call is ignored.
    if (copies_.count(key)) return;
    prefabs_.push_back({prefab, preloadAmount});
    // References into a std::map survive later insertions, so this one stays good while copies are
    // being made.
    Copies& copies = copies_[key];
    for (int i = 0; i < preloadAmount; ++i)
        if (GameObject* copy = MakeCopy(prefab)) copies.waiting.emplace_back(copy);
}

GameObject* SpawnPool::MakeCopy(GameObject* prefab) {
    // Made under the inactive holder, so it wakes on its first spawn, not now.
    GameObject* copy = Instantiate(prefab, Holder(), false);
    if (!copy) return nullptr;
    // The holder alone would keep the copy asleep only until Spawn moves it under an active
    // parent. With its own flag off as well, it wakes at Spawn's SetActive(true), when its pose is
    // already set.
    copy->SetActive(false);
    // Counted only once the copy really exists, so a failed Instantiate leaves CountOf unchanged.
    ++counts_[KeyOf(prefab)];
    return copy;
}

Transform* SpawnPool::Spawn(GameObject* prefab) {
    // The pose comes from the template, so null is passed on before it is dereferenced; the main
    // overload logs the error.
    if (!prefab) return Spawn(prefab, Vector3::Zero, Quaternion::Identity);
    return Spawn(prefab, prefab->GetTransform()->Position(), prefab->GetTransform()->Rotation());
}

Transform* SpawnPool::Spawn(GameObject* prefab, Transform* parent) {
    if (!prefab) return Spawn(prefab, Vector3::Zero, Quaternion::Identity, parent);
    return Spawn(prefab, prefab->GetTransform()->Position(), prefab->GetTransform()->Rotation(), parent);
}

Transform* SpawnPool::Spawn(const std::string& prefabName, const Vector3& position, const Quaternion& rotation,
                            Transform* parent) {
    // Templates are tried in the order they were added and the first match wins. Destroyed ones
    // are skipped.
    for (auto& p : prefabs_)
        if (GameObject* prefab = p.prefab.Get(); prefab && prefab->Name() == prefabName)
            return Spawn(prefab, position, rotation, parent);
    Debug::LogError("SpawnPool " + pool_name_ + ": no template named '" + prefabName + "'");
    return nullptr;
}

Transform* SpawnPool::Spawn(GameObject* prefab, const Vector3& position, const Quaternion& rotation,
                            Transform* parent) {
    if (!prefab) {
        Debug::LogError("SpawnPool " + pool_name_ + ": cannot spawn a null template");
        return nullptr;
    }
    // Spawning an unknown template registers it with no preload, so the `copies_` entry used next
    // exists.
    AddTemplate(prefab);
    Copies& copies = copies_[KeyOf(prefab)];
    GameObject* copy = nullptr;
    // With waiting = [destroyed A, living B], the first turn drops A and finds null, the second
    // takes B and stops. Each entry leaves the list as it is examined.
    while (!copy && !copies.waiting.empty()) {
        copy = copies.waiting.front().Get();  // a copy destroyed from outside is skipped
        copies.waiting.erase(copies.waiting.begin());
    }
    if (!copy) copy = MakeCopy(prefab);
    if (!copy) return nullptr;
    Transform* t = copy->GetTransform();
    // Parent first, pose second: reparenting after the pose was set could move the copy.
    t->SetParent(parent ? parent : GetTransform(), false);
    t->SetPosition(position);
    t->SetRotation(rotation);
    // Recorded before activation, so code that runs as the copy wakes already finds it through
    // IsSpawned or Despawn.
    spawned_.emplace_back(copy, prefab);
    copy->SetActive(true);
    if (!copy->ActiveInHierarchy())
        Debug::LogWarning("SpawnPool " + pool_name_ + ": '" + copy->Name() + "' spawned under an inactive parent");
    Notify(on_spawn_, t);
    Reflection::SendMessage(copy, "OnSpawned", MethodArg(static_cast<Object*>(this)));
    return t;
}

bool SpawnPool::Despawn(Transform* instance) {
    if (!instance) return false;
    GameObject* go = instance->GetGameObject();
    auto it = std::find_if(spawned_.begin(), spawned_.end(), [go](const auto& s) { return s.first.Get() == go; });
    if (it == spawned_.end()) {
        Debug::LogWarning("SpawnPool " + pool_name_ + ": '" + go->Name() + "' is not spawned by this pool");
        return false;
    }
    // Copied out because erasing the entry destroys the pair `it` refers to.
    Ref<GameObject> prefab = it->second;
    // Removed before the callbacks, so a callback that despawns the same copy gets false instead
    // of recursing. The order mirrors Spawn: here the copy's components hear first, then the
    // pool's listeners.
    spawned_.erase(it);
    Reflection::SendMessage(go, "OnDespawned", MethodArg(static_cast<Object*>(this)));
    Notify(on_despawn_, instance);
    if (!Object::Resolve(go->Id())) return true;  // a listener destroyed it
    go->SetActive(false);
    instance->SetParent(Holder(), false);
    // If the template is gone there is no key to file the copy under; it stays beneath the holder
    // but is not handed out again.
    if (GameObject* p = prefab.Get()) copies_[KeyOf(p)].waiting.emplace_back(go);
    return true;
}

void SpawnPool::Despawn(Transform* instance, float delay) {
    // Zero or negative delays act at once, without a coroutine.
    if (delay <= 0) {
        Despawn(instance);
        return;
    }
    StartCoroutine(DespawnLater(this, instance, delay));
}

void SpawnPool::DespawnAll() {
    // Despawn erases from `spawned_`, which would invalidate a loop over it. Copies that callbacks
    // spawn meanwhile are not in this snapshot and stay out.
    std::vector<Ref<GameObject>> out;
    for (auto& s : spawned_) out.push_back(s.first);
    for (auto& ref : out)
        if (GameObject* go = ref.Get()) Despawn(go->GetTransform());
}

bool SpawnPool::IsSpawned(const Transform* instance) const {
    if (!instance) return false;
    return std::any_of(spawned_.begin(), spawned_.end(),
                       [instance](const auto& s) { return s.first.Get() == instance->GetGameObject(); });
}

std::vector<Transform*> SpawnPool::Spawned() const {
    std::vector<Transform*> out;
    for (auto& s : spawned_)
        if (GameObject* go = s.first.Get()) out.push_back(go->GetTransform());
    return out;
}

int SpawnPool::CountOf(const GameObject* prefab) const {
    if (!prefab) return 0;
    auto it = counts_.find(KeyOf(prefab));
    return it == counts_.end() ? 0 : it->second;
}

void SpawnPool::RemoveSpawnListener(const Action<Transform*>& listener) {
    // Removes one match per call, so a listener added twice must be removed twice.
    if (auto it = std::find(on_spawn_.begin(), on_spawn_.end(), listener); it != on_spawn_.end()) on_spawn_.erase(it);
}

void SpawnPool::RemoveDespawnListener(const Action<Transform*>& listener) {
    if (auto it = std::find(on_despawn_.begin(), on_despawn_.end(), listener); it != on_despawn_.end())
        on_despawn_.erase(it);
}

void SpawnPool::Notify(const std::vector<Action<Transform*>>& listeners, Transform* t) {
    // Listeners may add or remove listeners while running; the snapshot keeps the loop valid, and
    // changes count from the next notification. The Ref is checked before each call, so once a
    // listener destroys the copy the rest are skipped.
    auto copy = listeners;
    Ref<Transform> ref(t);
    for (auto& l : copy)
        if (Transform* alive = ref.Get()) Lifecycle::Call([&] { l(alive); });
}

}  // namespace engine
