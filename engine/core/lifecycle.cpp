/*
 * Drives components through Awake, OnEnable, Start, the updates, OnDisable and OnDestroy, and
 * frees objects when their time comes. Activation puts a behaviour in the update list and the
 * start queue; RunStarts then marks it started, and from there the update walks call it.
 * Destruction is mostly deferred: ScheduleDestroy records an id and ProcessDestroys acts on it
 * later in the frame. Callbacks can change nearly anything, so lists of objects are held as ids
 * and resolved just before use. Flags are set before the callback they stand for, so a nested call
 * does not repeat it.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>
#include <limits>

#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace engine {

namespace {

// One entry of the live-object table. The generation goes up when the object leaves, so old ids
// stop matching even after the slot is reused: id {5, 1} is dead once its object unregisters, and
// the next object in slot 5 gets {5, 2}.
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Holds an id and not a pointer, because the object may be gone by other means before its entry is
// due; the id then resolves to null and the entry is dropped.
struct PendingDestroy {
    ObjectId id;
    float due;  // scaled time; -inf for "end of this frame"
};

struct State {
    std::vector<Slot> slots{1};  // slot 0 is the null id
    std::vector<std::uint32_t> free_slots;
    // May contain nulls left by removed behaviours. A behaviour's update_slot_ is its index here,
    // or negative when it is not listed.
    std::vector<Behaviour*> updates;
    bool updates_dirty = false;
    // Depth of nested walks over `updates`; entries may be moved only when it is back at 0.
    int iterating = 0;
    std::vector<ObjectId> start_queue;
    std::vector<PendingDestroy> destroys;
};

State& S() {
    static State* state = new State();  // never freed: objects unregister during static teardown
    return *state;
}

// Smaller than any clock value, so such an entry is due at the next ProcessDestroys even while
// scaled time stands still.
constexpr float kEndOfFrame = -std::numeric_limits<float>::infinity();

}  // namespace

// ---- slot table ----

ObjectId Lifecycle::Register(Object* obj) {
    auto& s = S();
    std::uint32_t index;
    if (!s.free_slots.empty()) {
        index = s.free_slots.back();
        s.free_slots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.slots.size());
        s.slots.push_back({});
    }
    // The generation is left alone here, since Unregister has already raised it for a reused slot.
    s.slots[index].object = obj;
    return {index, s.slots[index].generation};
}

void Lifecycle::Unregister(Object* obj) {
    auto& s = S();
    ObjectId id = obj->Id();
    if (id.index == 0 || id.index >= s.slots.size()) return;
    Slot& slot = s.slots[id.index];
    // A repeated call ends here, as the slot is empty or holds another object by then. Without
    // this check the index would enter the free list twice and two objects would share a slot.
    if (slot.object != obj) return;
    slot.object = nullptr;
    ++slot.generation;
    s.free_slots.push_back(id.index);
}

int Lifecycle::LiveCount() {
    const State& s = S();
    // The null slot and the free ones do not count: 10 slots with 3 free make 6 live objects.
    return static_cast<int>(s.slots.size() - 1 - s.free_slots.size());
}

Object* Lifecycle::Resolve(ObjectId id) {
    auto& s = S();
    if (id.index == 0 || id.index >= s.slots.size()) return nullptr;
    const Slot& slot = s.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

// ---- guarded calls ----

void Lifecycle::LogCallbackException(const std::exception& e) { Debug::LogException(e); }

void Lifecycle::LogUnknownException() { Debug::Write(LogType::Exception, "Unknown exception in a callback"); }

void Lifecycle::Guard(const std::function<void()>& call) { Call(call); }

// ---- activation ----

void Lifecycle::EnableComponent(Component* c) {
    // enabled_called_ pairs the callbacks: each OnEnable is followed by at most one OnDisable
    // before the next OnEnable.
    if (c->enabled_called_ || !c->IsEnabledSelf()) return;
    c->enabled_called_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        // Listed before OnEnable runs, so that if OnEnable disables the behaviour, the removal
        // finds the entry and takes it out.
        AddToUpdates(b);
        if (!b->started_) QueueStart(b);
    }
    Call([c] { c->OnEnable(); });
}

void Lifecycle::DisableComponent(Component* c) {
    if (!c->enabled_called_) return;
    c->enabled_called_ = false;
    // A Start still queued is left in the queue; RunStarts drops it if the behaviour is still
    // disabled by then.
    if (auto* b = dynamic_cast<Behaviour*>(c)) RemoveFromUpdates(b);
    Call([c] { c->OnDisable(); });
}

void Lifecycle::Activate(GameObject* root) {
    if (root->IsAsset() || !root->ActiveInHierarchy()) return;
    ObjectId root_id = root->Id();
    // Components may be added, removed or the object deactivated by the callbacks: re-check each time.
    for (size_t i = 0; i < root->components_.size(); ++i) {
        if (!Resolve(root_id) || !root->ActiveInHierarchy()) return;
        Component* c = root->components_[i].get();
        if (c->IsDestroying()) continue;
        if (!c->awoken_) {
            // Set before the call, so a nested activation during Awake does not run Awake again.
            c->awoken_ = true;
            Call([c] { c->Awake(); });
            if (!Resolve(root_id) || !root->ActiveInHierarchy()) return;
            // Awake may have removed c, so its pointer is only compared with the list and not
            // followed.
            if (i >= root->components_.size() || root->components_[i].get() != c) continue;
        }
        EnableComponent(c);
    }
    std::vector<ObjectId> children;
    for (Transform* t : root->transform_->children_) children.push_back(t->GetGameObject()->Id());
    for (ObjectId id : children) {
        auto* child = static_cast<GameObject*>(Resolve(id));
        if (!child || !Resolve(root_id) || !root->ActiveInHierarchy()) continue;
        // A child that a callback has moved to another parent is no longer part of this walk.
        if (child->transform_->parent_ != root->transform_) continue;
        if (child->active_self_) Activate(child);
    }
}

void Lifecycle::Deactivate(GameObject* root) {
    if (root->IsAsset()) return;
    ObjectId root_id = root->Id();
    for (size_t i = 0; i < root->components_.size(); ++i) {
        Component* c = root->components_[i].get();
        if (auto* b = dynamic_cast<Behaviour*>(c)) RoutineRunner::StopAll(b);
        DisableComponent(c);
        // OnDisable may have destroyed the object; this must be known before the loop reads its
        // component list again.
        if (!Resolve(root_id)) return;
    }
    std::vector<ObjectId> children;
    for (Transform* t : root->transform_->children_) children.push_back(t->GetGameObject()->Id());
    for (ObjectId id : children)
        if (auto* child = static_cast<GameObject*>(Resolve(id))) Deactivate(child);
}

void Lifecycle::ComponentAdded(Component* c) {
    GameObject* go = c->GetGameObject();
    // On an inactive object awoken_ stays false, and Activate runs Awake later.
    if (go->IsAsset() || !go->ActiveInHierarchy()) return;
    ObjectId id = c->Id();
    c->awoken_ = true;
    Call([c] { c->Awake(); });
    // The component's id is tested first: while the component lives, the object that owns it does
    // too, so `go` can be read.
    if (!Resolve(id) || !go->ActiveInHierarchy()) return;
    EnableComponent(c);
}

void Lifecycle::BehaviourEnabledChanged(Behaviour* b, bool enabled) {
    GameObject* go = b->GetGameObject();
    if (!go || go->IsAsset()) return;
    if (enabled) {
        // Before Awake nothing is done here, because the activation that runs Awake calls
        // EnableComponent itself and reads the enabled state then.
        if (b->awoken_ && go->ActiveInHierarchy()) EnableComponent(b);
    } else {
        DisableComponent(b);
    }
}

// ---- start and update ----

void Lifecycle::QueueStart(Behaviour* b) {
    // Disabling and enabling again before the next RunStarts must not queue a second entry.
    if (b->start_queued_) return;
    b->start_queued_ = true;
    S().start_queue.push_back(b->Id());
}

void Lifecycle::RunStarts() {
    auto& s = S();
    // Behaviours enabled during these Starts begin on the next frame.
    std::vector<ObjectId> queue;
    queue.swap(s.start_queue);
    for (ObjectId id : queue) {
        auto* b = static_cast<Behaviour*>(Resolve(id));
        if (!b) continue;
        // Cleared even if the behaviour turns out to be disabled, so that enabling it later can
        // queue it again.
        b->start_queued_ = false;
        if (b->started_ || !b->enabled_called_) continue;
        // Set before the call, so a Start that throws is not tried again.
        b->started_ = true;
        Call([b] { b->Start(); });
    }
}

void Lifecycle::AddToUpdates(Behaviour* b) {
    auto& s = S();
    if (b->update_slot_ >= 0) return;
    b->update_slot_ = static_cast<int>(s.updates.size());
    s.updates.push_back(b);
}

void Lifecycle::RemoveFromUpdates(Behaviour* b) {
    auto& s = S();
    if (b->update_slot_ < 0) return;
    // The entry is emptied and not erased: erasing would shift the rest under a running walk and
    // make their update_slot_ wrong.
    s.updates[static_cast<size_t>(b->update_slot_)] = nullptr;
    b->update_slot_ = -1;
    s.updates_dirty = true;
}

// Walks by index, since a callback may add behaviours and make the vector reallocate. `f` must not
// let an exception out, or `iterating` would stay raised and the list would no longer be
// compacted.
void Lifecycle::ForEachUpdating(const std::function<void(Behaviour*)>& f, bool started_only) {
    auto& s = S();
    ++s.iterating;
    size_t n = s.updates.size();  // those added during the walk wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = s.updates[i];
        if (b && (b->started_ || !started_only)) f(b);
    }
    --s.iterating;
    // Only the outermost walk closes the gaps, keeping the order: [A, null, B, null, C] becomes
    // [A, B, C], with B's slot going from 2 to 1 and C's from 4 to 2.
    if (s.iterating == 0 && s.updates_dirty) {
        size_t w = 0;
        for (size_t r = 0; r < s.updates.size(); ++r) {
            if (!s.updates[r]) continue;
            s.updates[w] = s.updates[r];
            s.updates[w]->update_slot_ = static_cast<int>(w);
            ++w;
        }
        s.updates.resize(w);
        s.updates_dirty = false;
    }
}

void Lifecycle::RunUpdates() {
    ForEachUpdating([](Behaviour* b) { Call([b] { b->Update(); }); }, true);
}

void Lifecycle::RunLateUpdates() {
    ForEachUpdating([](Behaviour* b) { Call([b] { b->LateUpdate(); }); }, true);
}

void Lifecycle::ForEachActiveBehaviour(const std::function<void(Behaviour*)>& f) {
    // Behaviours whose Start has not run yet are included, unlike in the update walks.
    ForEachUpdating(f, false);
}

// ---- destruction ----

void Lifecycle::ScheduleDestroy(Object* obj, float delay) {
    if (!obj) return;
    auto& s = S();
    if (delay <= 0) {
        // The mark keeps an object from being queued twice for the end of the frame. A delayed
        // request leaves it unmarked, so an earlier immediate one can still overtake it.
        if (obj->destroying_) return;
        obj->destroying_ = true;
        s.destroys.push_back({obj->Id(), kEndOfFrame});
    } else {
        s.destroys.push_back({obj->Id(), Time::GetTime() + delay});
    }
}

bool Lifecycle::HasPending() { return !S().destroys.empty(); }

void Lifecycle::ProcessDestroys() {
    auto& s = S();
    // OnDestroy may destroy more: repeat until nothing due is left.
    for (int guard = 0; guard < 64; ++guard) {
        std::vector<ObjectId> due;
        float now = Time::GetTime();
        // Entries still waiting move to the front and those due to the back, each group in request
        // order. At now = 5, dues of 7, -inf and 5 keep the 7 and destroy the other two.
        auto it = std::stable_partition(s.destroys.begin(), s.destroys.end(),
                                        [now](const PendingDestroy& p) { return p.due > now; });
        for (auto d = it; d != s.destroys.end(); ++d) due.push_back(d->id);
        // Due entries leave the list before any object is destroyed, because OnDestroy may append
        // to it. Requests made in the last of the 64 rounds stay for the next call.
        s.destroys.erase(it, s.destroys.end());
        if (due.empty()) return;
        for (ObjectId id : due)
            if (Object* obj = Resolve(id)) DestroyNow(obj);
    }
}

void Lifecycle::DestroyNow(Object* obj) {
    if (!obj) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) return DestroyGameObject(go);
    if (auto* c = dynamic_cast<Component*>(obj)) return DestroyComponent(c);
    Unregister(obj);
    delete obj;
}

void Lifecycle::DestroyComponent(Component* c) {
    // The object keeps a raw pointer to its transform and reaches its children through it, so the
    // two must go together.
    if (dynamic_cast<Transform*>(c)) {
        Debug::LogError("Destroying the transform component is not permitted. Destroy the GameObject instead.");
        return;
    }
    GameObject* go = c->GetGameObject();
    ObjectId id = c->Id();
    if (auto* b = dynamic_cast<Behaviour*>(c)) RoutineRunner::StopAll(b);
    DisableComponent(c);
    if (!Resolve(id)) return;
    // A component that was never awoken gets no OnDestroy.
    if (c->awoken_) Call([c] { c->OnDestroy(); });
    if (!Resolve(id)) return;
    // OnDestroy may have enabled the behaviour again, and the update list must not keep a pointer
    // to freed memory.
    if (auto* b = dynamic_cast<Behaviour*>(c)) RemoveFromUpdates(b);
    auto& comps = go->components_;
    auto pos = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
    if (pos == comps.end()) return;
    std::unique_ptr<Component> owned = std::move(*pos);
    comps.erase(pos);
    owned.reset();
}

void Lifecycle::DestroyGameObject(GameObject* go) {
    ObjectId id = go->Id();
    // OnDisable runs for the active subtree before the first OnDestroy.
    if (!go->IsAsset() && go->ActiveInHierarchy()) Deactivate(go);
    if (!Resolve(id)) return;
    // OnDestroy for the whole subtree, parents first, then free it bottom-up.
    std::vector<ObjectId> subtree;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        // Parent before children: A with children B and D, and C under B, gives A, B, C, D.
        subtree.push_back(g->Id());
        for (Transform* t : g->transform_->children_) collect(t->GetGameObject());
    };
    collect(go);
    for (ObjectId oid : subtree) {
        auto* g = static_cast<GameObject*>(Resolve(oid));
        if (!g) continue;
        g->destroying_ = true;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                RoutineRunner::StopAll(b);
                RemoveFromUpdates(b);
            }
            c->destroying_ = true;
            if (c->awoken_) {
                c->awoken_ = false;  // OnDestroy once
                Call([c] { c->OnDestroy(); });
            }
        }
    }
    // Looked up again, since an OnDestroy may already have freed the object.
    go = static_cast<GameObject*>(Resolve(id));
    if (!go) return;
    go->transform_->DetachFromParent();
    SceneManager::RemoveRoot(go);
    delete go;  // the destructor frees children and components
}

}  // namespace engine
