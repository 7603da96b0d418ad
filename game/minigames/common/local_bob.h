#pragma once
// The bob of the mini-games' flying creatures: the local height swings between y + amplitude and
// y − amplitude, `swing` seconds a pass, eased in-out sine, without end, from the midpoint of its
// first pass, so from where it is, going down. The transform is its target, so pausing or killing
// the transform's tweens takes the bob too; it dies with `owner`.
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace game {

inline engine::Tween BobLocalY(engine::Transform* t, float amplitude, float swing, engine::Object* owner) {
    const float y = t->LocalPosition().y;
    engine::Tween bob = engine::Tweens::Virtual(y + amplitude, y - amplitude, swing,
                                                [t = engine::Ref(t)](float value) {
                                                    if (!t) return;
                                                    engine::Vector3 p = t->LocalPosition();
                                                    p.y = value;
                                                    t->SetLocalPosition(p);
                                                })
                            .SetTarget(t)
                            .SetEase(engine::Ease::InOutSine)
                            .SetLoops(-1, engine::LoopType::Yoyo)
                            .SetLink(owner);
    bob.Goto(swing / 2, true);
    return bob;
}

}  // namespace game
