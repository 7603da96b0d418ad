#pragma once
// A hint: one or more gestures played one after another on one hand of the pool, the chain
// repeated `loops` times (a single gesture stops the tutorial when it completes and repeats by
// its own loops). The hand is taken when the tutorial is built.
//
// Hide, Show, Pause and NextStep act on the gesture shown now: before the first Play, and while
// the tutorial holds no hand, they do nothing. Stop gives the hand back only while the tutorial
// holds it (two tutorials may have been built on one hand); a later Play takes a hand again.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "game/laboratory/tutorial/finger.h"
#include "game/laboratory/tutorial/tutorial_primitive_base.h"

namespace game::QLM_Tutorials {

class FingerTutorial {
public:
    using Primitive = std::shared_ptr<TutorialPrimitiveBase>;

    // Only `loops` 1 and no gestures.
    FingerTutorial();
    explicit FingerTutorial(Primitive primitive);
    explicit FingerTutorial(std::vector<Primitive> primitives);
    // Ends its keep-alive tween; the gestures' hooks into it go quiet.
    ~FingerTutorial();
    FingerTutorial(const FingerTutorial&) = delete;
    FingerTutorial& operator=(const FingerTutorial&) = delete;

    // The chain from its first gesture, the hand running.
    void Play();
    // Kills every gesture and gives the hand back; no completion callbacks run.
    void Stop();
    // Shows the hand and replays the gesture shown now from its beginning (a frozen hand stays frozen).
    void Show();
    // Hides the hand; the update callback given to OnUpdate keeps running every frame.
    void Hide();
    // Freezes the hand (what else holds depends on the gesture).
    void Pause();
    // As if the gesture shown now had finished.
    void NextStep();

    FingerTutorial& OnComplete(TutorialCallback cb);
    // Does nothing else.
    FingerTutorial& OnStepComplete(TutorialCallback cb);
    FingerTutorial& OnUpdate(TutorialCallback cb);
    FingerTutorial& SetLoops(int n);
    bool IsPlaying() const { return isPlaying; }

    TutorialCallbacks OnCompleteCallbacks;
    int loops = 1;
    engine::Ref<Finger> finger;
    TutorialPrimitiveBase* activePrimitive = nullptr;
    TutorialPrimitiveBase* firstPrimitive = nullptr;
    TutorialPrimitiveBase* lastPrimitive = nullptr;
    bool isPlaying = false;
    engine::Tween hideFingerTween;
    TutorialCallback onUpdateCallback;
    std::vector<Primitive> primitiveList;

private:
    void AddLoop();
    void Complete();
    void PlayPrimitive(TutorialPrimitiveBase* primitive);
    static void StartCallbacks(const TutorialCallbacks& list);
    // Takes a free hand of the pool and gives it to every gesture.
    void TakeFinger();
    void ReleaseFinger();
    // A hook appended to a gesture's list, silent once this tutorial is gone.
    TutorialCallback Hook(std::function<void(FingerTutorial&)> step);
    bool CanAct() const { return activePrimitive && holdsFinger_; }

    bool holdsFinger_ = false;
    std::shared_ptr<FingerTutorial*> alive_ = std::make_shared<FingerTutorial*>(this);
};

}  // namespace game::QLM_Tutorials
