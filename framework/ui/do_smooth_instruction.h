#pragma once
// A constant-speed move of a float or a 3-vector toward a target, one step per frame, as a
// resumable routine: the caller starts it on the component it animates, so the move ends with that
// object. The speed is fixed at creation (distance over duration), so every run of a loop lasts
// the given duration, and a move started half-way also takes the whole duration.
//
//   auto fade = std::make_shared<DoSmoothInstruction>(1.0f, 0.25f, 1.0f, [img](float a) { ... });
//   owner->StartCoroutine(fade->SetUnscaleTime(true)->SetLoop(-1, true));
//
// The first step runs inside StartCoroutine; a duration of 0 or less delivers the target there.
#include <memory>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/routine.h"
#include "engine/core/vector.h"

namespace QLM {

class DoSmoothInstruction : public engine::Enumerator, public std::enable_shared_from_this<DoSmoothInstruction> {
public:
    using Ptr = std::shared_ptr<DoSmoothInstruction>;

    // Moves the first component only; the others stay 0.
    DoSmoothInstruction(float current, float target, float duration, engine::Action<float> onChange);
    // Moves along the straight line between the two points.
    DoSmoothInstruction(const engine::Vector3& current, const engine::Vector3& target, float duration,
                        engine::Action<engine::Vector3> onChange);

    // ---- set-up; each returns the routine (it must be held by a shared pointer) ----
    // Called once when the last run reaches its target; several accumulate.
    Ptr OnComplete(engine::Action<> action);
    // Steps by the frame's unscaled duration, so the move runs during a pause.
    Ptr SetUnscaleTime(bool unscale);
    // `loopCount` runs in all (the first counts); 0 or 1 is a single run, a negative count endless.
    // With `likeYoyo` the runs go back and forth, else each restarts from the start.
    Ptr SetLoop(int loopCount, bool likeYoyo);
    // Swaps the current value and the target; the start stays as it was.
    Ptr From();

    // ---- the routine: one step per frame ----
    bool MoveNext() override;

    // ---- state ----
    engine::Vector3 startValue;
    engine::Vector3 current;
    engine::Vector3 target;
    float multiplier = 0;
    bool likeVector = false;
    bool unscaledTime = false;
    int loopCount = 0;  // further runs; negative = endless
    bool likeYoyo = false;
    std::vector<engine::Action<>> complete;
    engine::Action<float> changeFloat;
    engine::Action<engine::Vector3> changeVector;

private:
    void Advance();
};

}  // namespace QLM
