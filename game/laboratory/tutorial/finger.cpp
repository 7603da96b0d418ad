/*
 * Controls one hand: whether it is free, whether it is shown, and which clips its skeleton plays
 * and how fast. Being free and being visible are separate states that Release changes together;
 * showing a hand does not reserve it.
 */
#include "game/laboratory/tutorial/finger.h"

#include "engine/core/game_object.h"
#include "game/laboratory/tutorial/finger_utils.h"

namespace game::QLM_Tutorials {

void Finger::Reflect(engine::FieldVisitor& f) {
    f("skeleton", skeleton);
    f("avaliable", avaliable);
}

void Finger::Release() {
    avaliable = true;
    GetGameObject()->SetActive(false);
}

void Finger::Show() { GetGameObject()->SetActive(true); }

void Finger::Hide() { GetGameObject()->SetActive(false); }

void Finger::Pause() {
    if (engine::SkeletonAnimation* s = skeleton.Get()) s->SetTimeScale(0);
}

void Finger::Resume() {
    if (engine::SkeletonAnimation* s = skeleton.Get()) s->SetTimeScale(1);
}

void Finger::SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop) {
    // None becomes an empty name here, because its own enum name would otherwise be queued as a
    // clip.
    SetAnimation(engine::EnumName(anim), anim2 == FingerAnimations::None ? std::string() : engine::EnumName(anim2),
                 loop);
}

void Finger::SetAnimation(const std::string& anim, const std::string& anim2, bool loop) {
    FingerUtils::SetSkeletonAnimation(skeleton.Get(), anim, anim2, false, 0, 0, loop);
}

}  // namespace game::QLM_Tutorials
