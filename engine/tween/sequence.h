#pragma once
// A handle to a sequence: a timeline of tweens, intervals and callbacks that plays, loops,
// eases and is controlled as one tween. Build it before it first plays (the tween update after
// its creation); a started sequence refuses more.
//
//   Sequence s = Tweens::NewSequence()
//       .Append(Tweens::Scale(t, 1.2f, 0.5f))
//       .Join(Tweens::Fade(sprite, 1.0f, 0.5f))
//       .AppendInterval(1.0f)
//       .AppendCallback([] { ... })
//       .SetLoops(-1);
//
// A tween added to a sequence belongs to it: its delay becomes a gap before it on the
// timeline, endless loops become one, and it can no longer be controlled on its own.
#include "engine/tween/tween.h"

namespace engine {

class Sequence final : public TweenSetters<Sequence> {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the tween, interval or callback added last.
    Sequence& Join(const TweenHandle& tween);
    // At `time` seconds from the start of the timeline.
    Sequence& Insert(float time, const TweenHandle& tween);
    // At the start, moving everything else later.
    Sequence& Prepend(const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float time, TweenCallback callback);

private:
    friend struct detail::HandleAccess;
};

}  // namespace engine
