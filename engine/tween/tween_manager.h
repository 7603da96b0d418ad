#pragma once
// Internal: owns every tween, keeps the running ones in creation order, resolves handles and
// steps them once per frame. Frees (or recycles) killed tweens only when no tween code is on
// the stack, so callbacks may kill anything safely.
#include <cstdint>
#include <new>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine::detail {

class TweenManager {
public:
    static TweenManager& Get();

    // A new tween with the library defaults, playing, last in the update order.
    template <class T>
    T* Create() {
        void* memory = TakeRecycled(typeid(T));
        T* tween = memory ? new (memory) T() : new T();
        Register(tween);
        return tween;
    }
    // Null when the handle's tween was killed or its slot reused.
    TweenCore* Resolve(std::uint32_t index, std::uint32_t generation) const;
    std::uint32_t Generation(std::uint32_t index) const { return slots_[index].generation; }

    // One frame: every playing top-level tween that existed when the frame began, in creation
    // order, by the scaled or the unscaled step.
    void Update(float dt, float unscaled_dt);
    void MarkDirty() { dirty_ = true; }

    // Top-level tweens still alive, in creation order (tweens inside sequences excluded).
    template <class F>
    void ForEachTopLevel(F&& f) {
        Scope scope;
        const size_t count = active_.size();  // tweens made by a callback are left out
        for (size_t i = 0; i < count; ++i) {
            TweenCore* t = active_[i];
            if (!t->killed && !t->parent) f(t);
        }
    }

    // Holds frees back while tween code (and so perhaps a callback) runs.
    class Scope {
    public:
        Scope() { ++Get().depth_; }
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // Settings.
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return tween_capacity_; }
    int SequenceCapacity() const { return sequence_capacity_; }
    void SetRecycling(bool on);
    bool Recycling() const { return recycle_; }
    bool safe_mode = true;
    LogBehaviour log_behaviour = LogBehaviour::Default;
    Ease default_ease = Ease::OutQuad;
    bool default_auto_kill = true;

    void Note(const std::string& message) const;
    void Warn(const std::string& message) const;
    void Error(const std::string& message) const;

    // Frees every tween without callbacks and restores the default settings.
    void Reset();

private:
    struct Slot {
        TweenCore* tween = nullptr;
        std::uint32_t generation = 1;
    };
    struct Pool {
        std::type_index type;
        std::vector<void*> memory;
    };

    TweenManager();
    void Register(TweenCore* tween);
    void* TakeRecycled(const std::type_info& type);
    // Drops killed tweens (and those now held by a sequence) from the update list.
    void Flush();
    void Free(TweenCore* tween);
    void ClearPools();

    std::vector<TweenCore*> active_;
    std::vector<TweenCore*> doomed_;  // kept to reuse its storage
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_slots_;
    std::vector<Pool> pools_;
    int tween_capacity_ = 200;
    int sequence_capacity_ = 50;
    size_t room_ = 0;  // live tweens the lists hold without growing
    int depth_ = 0;
    bool dirty_ = false;
    bool recycle_ = false;
    bool updating_ = false;
};

}  // namespace engine::detail
