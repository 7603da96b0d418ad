/*
 * Each MoveNext advances the value by one frame, hands it to the callback and then tests for
 * arrival. On arrival it either prepares the next run or calls the completions and ends. Floats
 * use the x component of the same vector state, so both kinds share the loop and arrival logic.
 */
#include "framework/ui/do_smooth_instruction.h"

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "framework/services/utils.h"

namespace QLM {

namespace {

// The speed that covers the distance in `duration`; 0 (no movement) for a duration of 0 or less.
template <class V>
float Speed(const V& from, const V& to, float duration) {
    return duration > 0 ? Utils::CalcMultiplier(from, to, duration) : 0;
}

}  // namespace

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration, engine::Action<float> onChange)
    : startValue(current, 0, 0), current(current, 0, 0), target(target, 0, 0), changeFloat(std::move(onChange)) {
    // Moving from 0 to 1 in 2 s gives a speed of 0.5 per second, so a 0.1 s frame advances by
    // 0.05.
    multiplier = Speed(current, target, duration);
    // Starting at the target makes the first MoveNext deliver it and count as arrived, although
    // the speed is 0.
    if (duration <= 0) this->current = this->target;
}

DoSmoothInstruction::DoSmoothInstruction(const engine::Vector3& current, const engine::Vector3& target, float duration,
                                         engine::Action<engine::Vector3> onChange)
    : startValue(current), current(current), target(target), changeVector(std::move(onChange)) {
    multiplier = Speed(current, target, duration);
    if (duration > 0)
        likeVector = true;
    else
        this->current = target;
}

DoSmoothInstruction::Ptr DoSmoothInstruction::OnComplete(engine::Action<> action) {
    complete.push_back(std::move(action));
    return shared_from_this();
}

DoSmoothInstruction::Ptr DoSmoothInstruction::SetUnscaleTime(bool unscale) {
    unscaledTime = unscale;
    return shared_from_this();
}

DoSmoothInstruction::Ptr DoSmoothInstruction::SetLoop(int count, bool yoyo) {
    // The stored number excludes the first run: 3 becomes 2 further runs, 0 and 1 become 0, and
    // any negative count becomes -1.
    loopCount = count > 0 ? count - 1 : count < 0 ? -1 : 0;
    likeYoyo = yoyo;
    return shared_from_this();
}

DoSmoothInstruction::Ptr DoSmoothInstruction::From() {
    std::swap(current, target);
    return shared_from_this();
}

void DoSmoothInstruction::Advance() {
    if (multiplier == 0) return;
    const float step = (unscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime()) * multiplier;
    if (likeVector)
        current = engine::Vector3::MoveTowards(current, target, step);
    else
        current.x = engine::Mathf::MoveTowards(current.x, target.x, step);
}

bool DoSmoothInstruction::MoveNext() {
    Advance();
    if (changeFloat) changeFloat(current.x);
    if (changeVector) changeVector(current);
    // Exact comparison works because MoveTowards stops on the target instead of passing it; the
    // callback has already received that final value.
    if (!(current == target)) return true;
    if (loopCount == 0) {
        auto actions = complete;  // a completion may add more; they wait for no further run
        for (const auto& action : actions) action();
        return false;
    }
    // At this point `current` equals the old target, so the two ends trade places: after 0 to 1
    // the next run goes from 1 to 0.
    if (likeYoyo) {
        target = startValue;
        startValue = current;
    } else {
        current = startValue;
    }
    // An endless loop stays at -1, because only positive counts are reduced.
    if (loopCount > 0) --loopCount;
    return true;
}

}  // namespace QLM
