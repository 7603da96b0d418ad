#pragma once
// Internal: a sequence is a tween whose value is a timeline of other tweens and callbacks. Its
// play head (eased by the sequence's own ease) is rendered onto the nested tweens in time
// order going forwards and in reverse order going backwards, so tweens that follow each other
// on one target take their start values from where the previous one ended.
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    struct Item {
        TweenCore* tween = nullptr;  // null for a callback
        TweenCallback callback;
        float start = 0.0f;
        float end = 0.0f;
    };

    // Adds a fresh top-level tween at `at` seconds; false (with a warning) when refused.
    bool Add(TweenCore* tween, float at);
    void AddCallback(TweenCallback callback, float at);
    // Moves everything later by `seconds`.
    void Shift(float seconds);
    // Where Join places the next item: the start of the last one added.
    float last_start = 0.0f;
    const std::vector<Item>& Items() const { return items_; }

    bool IsSequence() const override { return true; }
    void Apply(float, int) override {}
    void ApplyAt(int loop, float pos, bool done) override;
    void RewindValues() override;
    void OnKilled(bool silent) override;

private:
    void Insert(Item item);
    // Moves the play head within the current loop from rendered_ to `to`.
    void Render(float to);
    void RewindChildren();

    std::vector<Item> items_;  // by start; equal starts in the order added
    float rendered_ = 0.0f;
    int rendered_loop_ = 0;
    bool at_loop_start_ = true;  // callbacks placed exactly at the start still fire
};

}  // namespace engine::detail
