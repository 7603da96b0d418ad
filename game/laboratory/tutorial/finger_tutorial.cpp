/*
 * Chains gestures through hooks on their completion lists: the end of one plays the next, and the
 * last one's hook counts down the loops, then restarts or completes the chain. The gestures share
 * one hand from the pool, and holdsFinger_ tells whether this tutorial still has it to give back.
 * The first, active and last pointers refer to objects kept alive by primitiveList, so entries
 * must not be removed while those pointers are in use.
 */
#include "game/laboratory/tutorial/finger_tutorial.h"

#include "engine/tween/tweens.h"
#include "game/laboratory/tutorial/finger_manager.h"
#include "game/laboratory/tutorial/finger_utils.h"

namespace game::QLM_Tutorials {

FingerTutorial::FingerTutorial() = default;

FingerTutorial::FingerTutorial(Primitive primitive) : FingerTutorial(std::vector<Primitive>{std::move(primitive)}) {}

FingerTutorial::FingerTutorial(std::vector<Primitive> primitives) : primitiveList(std::move(primitives)) {
    // Null gestures are dropped first, because the code below dereferences the entries without
    // checking.
    std::erase(primitiveList, nullptr);
    if (primitiveList.empty()) return;
    firstPrimitive = primitiveList.front().get();
    TakeFinger();
    const size_t n = primitiveList.size();
    if (n == 1) {
        firstPrimitive->onCompleteCallbacks.push_back(Hook([](FingerTutorial& t) { t.Stop(); }));
        return;
    }
    // With three gestures, this loop links 0 to 1 and 1 to 2; gesture 2 gets the AddLoop hook
    // below instead.
    for (size_t i = 0; i + 1 < n; ++i) {
        TutorialPrimitiveBase* next = primitiveList[i + 1].get();
        primitiveList[i]->onCompleteCallbacks.push_back(Hook([next](FingerTutorial& t) { t.PlayPrimitive(next); }));
    }
    lastPrimitive = primitiveList.back().get();
    lastPrimitive->onCompleteCallbacks.push_back(Hook([](FingerTutorial& t) { t.AddLoop(); }));
}

FingerTutorial::~FingerTutorial() { FingerUtils::KillAndClear(hideFingerTween); }

TutorialCallback FingerTutorial::Hook(std::function<void(FingerTutorial&)> step) {
    // The tutorial holds the lasting strong reference, so the weak pointer expires with it.
    // Gestures are shared and may outlive the tutorial, and their hooks then do nothing.
    std::weak_ptr<FingerTutorial*> alive = alive_;
    return [alive, step = std::move(step)] {
        if (std::shared_ptr<FingerTutorial*> self = alive.lock()) step(**self);
    };
}

void FingerTutorial::TakeFinger() {
    finger = FingerManager::GetAvaliableFinger();
    holdsFinger_ = finger.Get() != nullptr;
    for (const Primitive& p : primitiveList) p->SetFinger(finger.Get());
}

void FingerTutorial::ReleaseFinger() {
    if (!holdsFinger_) return;
    // Cleared on the first release, so a second call cannot free a hand that another tutorial has
    // taken since.
    holdsFinger_ = false;
    if (Finger* hand = finger.Get()) hand->Release();
}

void FingerTutorial::Play() {
    if (!firstPrimitive) return;
    if (!holdsFinger_) TakeFinger();
    if (!holdsFinger_) return;
    FingerUtils::KillAndClear(hideFingerTween);
    // The gesture playing now may not be the first one, and both would then move the same hand.
    if (activePrimitive) activePrimitive->Kill();
    PlayPrimitive(firstPrimitive);
    // A paused hand keeps its time scale of 0 even through Release, so it has to be set running
    // again here.
    finger->Resume();
    isPlaying = true;
}

void FingerTutorial::Stop() {
    FingerUtils::KillAndClear(hideFingerTween);
    // The gestures are killed before the hand is given back, so they don't go on moving it once
    // another tutorial takes it.
    for (const Primitive& p : primitiveList) p->Kill();
    ReleaseFinger();
    isPlaying = false;
}

void FingerTutorial::Hide() {
    if (!CanAct()) return;
    finger->Hide();
    activePrimitive->Kill();
    FingerUtils::KillAndClear(hideFingerTween);
    // Killing the gesture also ended its update callbacks. This endless tween has no setter and
    // just keeps onUpdateCallback running until another call kills it.
    hideFingerTween = engine::Tweens::Virtual(0, 1, FingerUtils::INFINITY_DURATION, nullptr)
                          .SetLoops(-1)
                          .SetEase(engine::Ease::Linear)
                          .OnUpdate(Hook([](FingerTutorial& t) {
                              if (t.onUpdateCallback) t.onUpdateCallback();
                          }))
                          .SetLink(finger.Get());
    isPlaying = false;
}

void FingerTutorial::Show() {
    if (!CanAct()) return;
    FingerUtils::KillAndClear(hideFingerTween);
    finger->Show();
    activePrimitive->Play();
    isPlaying = true;
}

void FingerTutorial::Pause() {
    if (!CanAct()) return;
    FingerUtils::KillAndClear(hideFingerTween);
    activePrimitive->Pause();
    finger->Pause();
    isPlaying = false;
}

void FingerTutorial::NextStep() {
    if (!CanAct()) return;
    FingerUtils::KillAndClear(hideFingerTween);
    activePrimitive->Complete();
}

FingerTutorial& FingerTutorial::OnComplete(TutorialCallback cb) {
    OnCompleteCallbacks.push_back(std::move(cb));
    return *this;
}

FingerTutorial& FingerTutorial::OnStepComplete(TutorialCallback) { return *this; }

FingerTutorial& FingerTutorial::OnUpdate(TutorialCallback cb) {
    // The gestures are given cb before it is moved into the member; after the move it could be
    // empty.
    for (const Primitive& p : primitiveList) p->OnUpdate(cb);
    onUpdateCallback = std::move(cb);
    return *this;
}

FingerTutorial& FingerTutorial::SetLoops(int n) {
    loops = n;
    return *this;
}

void FingerTutorial::AddLoop() {
    // The pass that just ended is counted first: with loops at 3 the counter drops to 2 and then
    // 1, replaying the chain both times, and then to 0, which completes after three passes.
    --loops;
    if (loops >= 1) {
        PlayPrimitive(firstPrimitive);
        return;
    }
    activePrimitive->Kill();
    Complete();
}

void FingerTutorial::Complete() {
    FingerUtils::KillAndClear(hideFingerTween);
    // The hand is freed before the callbacks run, so a tutorial started by one of them can take
    // it.
    ReleaseFinger();
    StartCallbacks(OnCompleteCallbacks);
    isPlaying = false;
}

void FingerTutorial::PlayPrimitive(TutorialPrimitiveBase* primitive) {
    // Set before Play, so that code run during Play already finds the new gesture as the active
    // one.
    activePrimitive = primitive;
    primitive->Play();
}

void FingerTutorial::StartCallbacks(const TutorialCallbacks& list) { TutorialPrimitiveBase::StartCallbacks(list); }

}  // namespace game::QLM_Tutorials
