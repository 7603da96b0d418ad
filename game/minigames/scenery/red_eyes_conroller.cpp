/*
 * Keeps a chain of delayed calls going: each blink plays the clip and schedules the next one.
 * OnEnable starts the chain and OnDisable kills the pending call, so one chain runs per enabled
 * period.
 */
#include "game/minigames/scenery/red_eyes_conroller.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/data/extensions.h"
#include "game/minigames/common/tween_stack.h"

namespace game {

void RedEyesConroller::Reflect(engine::FieldVisitor& f) { f("MinMaxDeltatime", MinMaxDeltatime); }

void RedEyesConroller::Awake() {
    _eyesAnimator = GetComponent<engine::Animator>();
    _blinkinDration = Extensions::Extensions::GetClipLen(_eyesAnimator.Get(), kBlink);
}

void RedEyesConroller::OnEnable() { ScheduleBlink(engine::Random::Range(MinMaxDeltatime.x, MinMaxDeltatime.y)); }

void RedEyesConroller::OnDisable() { KillPlaying(_blinkinTweens); }

void RedEyesConroller::ScheduleBlink(float after) {
    // Finished calls are dropped before a new one is added, otherwise the list would grow with
    // every blink.
    std::erase_if(_blinkinTweens, [](const engine::Tween& t) { return !t.IsActive(); });
    _blinkinTweens.push_back(engine::Tweens::DelayedCall(after, [this] { Blink(); }).SetLink(this));
}

void RedEyesConroller::Blink() {
    if (engine::Animator* animator = _eyesAnimator.Get()) animator->Play(kBlink);
    // The clip's length is added so that the pause counts from the end of the blink: a 1 s clip
    // with pauses of 3 to 6 s starts again after 4 to 7 s.
    ScheduleBlink(_blinkinDration + engine::Random::Range(MinMaxDeltatime.x, MinMaxDeltatime.y));
}

}  // namespace game
