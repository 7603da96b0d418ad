#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/debug.h"
#include "engine/tween/sequence_core.h"

namespace engine::detail {

TweenManager& TweenManager::Get() {
    static TweenManager* manager = new TweenManager();  // lives to the end of the process
    return *manager;
}

TweenManager::TweenManager() {
    slots_.emplace_back();  // index 0 is the null handle
    SetCapacity(tween_capacity_, sequence_capacity_);
}

TweenManager::Scope::~Scope() {
    TweenManager& m = Get();
    if (--m.depth_ == 0) m.Flush();
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    tween_capacity_ = std::max(0, tweens);
    sequence_capacity_ = std::max(0, sequences);
    // Room reserved up front; more is taken as needed, nothing is ever refused.
    room_ = std::max(room_, static_cast<size_t>(tween_capacity_) + static_cast<size_t>(sequence_capacity_));
    active_.reserve(room_);
    slots_.reserve(room_ + 1);
    free_slots_.reserve(room_);
}

void TweenManager::Note(const std::string& message) const {
    if (log_behaviour == LogBehaviour::Verbose) Debug::Log("Tweens: " + message);
}

void TweenManager::SetRecycling(bool on) {
    recycle_ = on;
    if (!on) ClearPools();
}

void TweenManager::Warn(const std::string& message) const {
    if (log_behaviour != LogBehaviour::ErrorsOnly) Debug::LogWarning("Tweens: " + message);
}

void TweenManager::Error(const std::string& message) const { Debug::LogError("Tweens: " + message); }

void TweenManager::Register(TweenCore* tween) {
    std::uint32_t index;
    if (!free_slots_.empty()) {
        index = free_slots_.back();
        free_slots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].tween = tween;
    tween->slot = index;
    active_.push_back(tween);
    const size_t live = slots_.size() - 1 - free_slots_.size();
    if (live > room_) {
        room_ *= 2;
        SetCapacity(tween_capacity_, sequence_capacity_);
        Note("more tweens than the capacity at once; room was made for " + std::to_string(room_));
    }
}

TweenCore* TweenManager::Resolve(std::uint32_t index, std::uint32_t generation) const {
    if (index == 0 || index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    if (s.generation != generation || !s.tween || s.tween->killed) return nullptr;
    return s.tween;
}

void* TweenManager::TakeRecycled(const std::type_info& type) {
    if (!recycle_) return nullptr;
    for (Pool& pool : pools_) {
        if (pool.type != std::type_index(type) || pool.memory.empty()) continue;
        void* memory = pool.memory.back();
        pool.memory.pop_back();
        return memory;
    }
    return nullptr;
}

void TweenManager::Update(float dt, float unscaled_dt) {
    if (updating_) return;  // a callback that steps the tweens again is ignored
    updating_ = true;
    {
        Scope scope;
        const size_t count = active_.size();  // tweens created by callbacks start next frame
        for (size_t i = 0; i < count; ++i) {
            TweenCore* t = active_[i];
            if (t->killed || t->parent) continue;
            if (!t->playing || t->complete) {
                // A held tween is not advanced, so its objects are watched here: it dies with
                // them as a playing one does, instead of staying active for ever.
                if (!t->Alive()) t->Die();
                continue;
            }
            const float step = t->unscaled ? unscaled_dt : dt;
            if (step <= 0.0f) continue;  // a paused game holds every scaled tween
            t->Advance(step);
        }
    }
    updating_ = false;
}

void TweenManager::Flush() {
    if (depth_ > 0 || !dirty_) return;
    dirty_ = false;
    ++depth_;  // a destructor that touches the library must not flush again
    // Tweens now held by a sequence leave the list first: freeing a sequence frees them too.
    size_t kept = 0;
    for (TweenCore* t : active_) {
        if (t->parent) continue;
        if (t->killed) doomed_.push_back(t);
        else active_[kept++] = t;
    }
    active_.resize(kept);
    for (TweenCore* t : doomed_) Free(t);
    doomed_.clear();
    --depth_;
}

void TweenManager::Free(TweenCore* tween) {
    if (tween->IsSequence()) {
        for (const auto& item : static_cast<SequenceCore*>(tween)->Items())
            if (item.tween) Free(item.tween);
    }
    Slot& s = slots_[tween->slot];
    s.tween = nullptr;
    ++s.generation;  // every handle to it reads as dead from now on
    free_slots_.push_back(tween->slot);

    if (!recycle_) {
        delete tween;
        return;
    }
    const std::type_index type(typeid(*tween));
    void* memory = dynamic_cast<void*>(tween);
    tween->~TweenCore();
    auto pool = std::find_if(pools_.begin(), pools_.end(), [&](const Pool& p) { return p.type == type; });
    if (pool == pools_.end()) pool = pools_.insert(pools_.end(), Pool{type, {}});
    if (pool->memory.size() < static_cast<size_t>(tween_capacity_ + sequence_capacity_)) {
        pool->memory.push_back(memory);
    } else {
        ::operator delete(memory);
    }
}

void TweenManager::ClearPools() {
    for (Pool& pool : pools_)
        for (void* memory : pool.memory) ::operator delete(memory);
    pools_.clear();
}

void TweenManager::Reset() {
    safe_mode = true;
    ++depth_;
    for (TweenCore* t : active_) {
        if (!t->killed) t->Die();
    }
    --depth_;
    dirty_ = true;
    Flush();
    ClearPools();
    recycle_ = false;
    log_behaviour = LogBehaviour::Default;
    default_ease = Ease::OutQuad;
    default_auto_kill = true;
    room_ = 0;
    SetCapacity(200, 50);
}

}  // namespace engine::detail
