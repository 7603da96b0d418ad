#pragma once
// The animated hand of the tutorials: one object of the pool, free or taken by a tutorial, shown
// while a gesture plays, frozen or running through its skeleton's time scale.
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "game/laboratory/tutorial/finger_animations.h"

namespace game::QLM_Tutorials {

class Finger : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;

    bool isAvaliable() const { return avaliable; }
    void Ocupy() { avaliable = false; }
    // Free again, and hidden.
    void Release();

    void Show();
    void Hide();
    // Freezes or runs the hand's clip (its skeleton's time scale 0 or 1).
    void Pause();
    void Resume();

    // The second clip follows the first on the same track; None (or an empty name) gives none.
    void SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop);
    void SetAnimation(const std::string& anim, const std::string& anim2, bool loop);

    engine::Ref<engine::SkeletonAnimation> skeleton;
    bool avaliable = true;
};

}  // namespace game::QLM_Tutorials
