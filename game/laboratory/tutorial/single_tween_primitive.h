#pragma once
// Internal: the shared pattern of the gestures built on one tween: the tween handle, the kill
// without completion, completion, a pause that freezes only the hand, and the two ways of
// binding the hand to a parent (following it on every update, or becoming its child).
#include <string>
#include <utility>

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/laboratory/tutorial/finger_utils.h"
#include "game/laboratory/tutorial/tutorial_primitive_base.h"

namespace game::QLM_Tutorials {

// Where a gesture built from a transform shows: its position at construction.
inline engine::Vector3 PositionOf(const engine::Transform* t) { return t ? t->Position() : engine::Vector3::Zero; }

template <class Self>
class SingleTweenPrimitive : public TutorialPrimitive<Self> {
public:
    // Its tween calls back into it: it must not outlive it.
    ~SingleTweenPrimitive() override { FingerUtils::KillAndClear(tween); }

    void Kill() override { FingerUtils::KillAndClear(tween); }
    // Freezes the hand; the tween runs on, so the gesture still completes on time.
    void Pause() override {
        if (Finger* hand = this->finger.Get()) hand->Pause();
    }
    void Complete() override {
        Kill();
        TutorialPrimitiveBase::StartCallbacks(this->onCompleteCallbacks);
    }

    engine::Tween tween;
    // The transform set by SetParent.
    engine::Ref<engine::Transform> parent;

protected:
    Finger* Hand() const { return this->finger.Get(); }
    engine::Transform* HandTransform() const {
        Finger* hand = Hand();
        return hand ? hand->GetTransform() : nullptr;
    }
    // Replaces the previous tween by `t`, with the gesture's parameters, tied to the hand.
    void Adopt(engine::Tween t) {
        Kill();
        this->tParams().ApplyTo(t);
        tween = t.SetLink(Hand());
    }
    // A timer of one clip length per loop: the hand's looping clip does the showing.
    void AdoptTimer(float length) { Adopt(engine::Tweens::Virtual(0, 1, length, nullptr)); }
    // The hand moves to the parent's position on every update of the tween.
    void Follow(engine::Transform* target) {
        parent = target;
        engine::Ref<engine::Transform> followed(target);
        this->onUpdateCallbacks.push_back([this, followed] {
            engine::Transform* hand = HandTransform();
            if (hand && followed) hand->SetPosition(followed->Position());
        });
    }
    // The hand becomes the parent's child at once.
    void BecomeChild(engine::Transform* target) {
        parent = target;
        if (engine::Transform* hand = HandTransform(); hand && target) hand->SetParent(target, true);
    }
};

}  // namespace game::QLM_Tutorials
