/*
 * Exercises the tween library through its handles: loops, callbacks, the lifetime of targets and
 * owners, pausing, creation errors, grouped control and routines. Callbacks mostly append names to
 * events_, so a test can compare both their order and their number. Tick runs the tween update
 * alone and suits tests of timing; Frames runs the whole loop and is needed wherever a deferred
 * destroy, the time scale, component updates or a routine plays a part. Times are multiples of a
 * quarter second, which floats hold exactly, so a tween reaches its end on a known tick.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/behaviour.h"
#include "engine/tween/tween_module.h"
#include "tween_fixture.h"

namespace engine {
namespace {

// --- Loops.

TEST_F(TweenTest, LoopsOfEveryTypeEndWhereTheyShould) {
    struct Case { LoopType type; int loops; float time; float value; bool complete; };
    // A pass that ends exactly on a tick already counts as the next one, unless it was the last:
    // Restart with two loops reads 0 at 1.0 s but stays at 1 at 2.0 s. Incremental adds the range
    // once per pass, so 2.5 s gives 2.5. Yoyo runs its odd-numbered passes, counted from 0,
    // backwards: 10.25 s is pass 10, forwards, at 0.25, and 11.25 s is pass 11, backwards, at
    // 0.75.
    const Case cases[] = {
        {LoopType::Restart, 2, 0.5f, 0.5f, false},     {LoopType::Restart, 2, 1.0f, 0.0f, false},
        {LoopType::Restart, 2, 1.5f, 0.5f, false},     {LoopType::Restart, 2, 2.0f, 1.0f, true},
        {LoopType::Yoyo, 2, 1.0f, 1.0f, false},        {LoopType::Yoyo, 2, 1.25f, 0.75f, false},
        {LoopType::Yoyo, 2, 2.0f, 0.0f, true},         {LoopType::Yoyo, 3, 3.0f, 1.0f, true},
        {LoopType::Incremental, 3, 1.5f, 1.5f, false}, {LoopType::Incremental, 3, 3.0f, 3.0f, true},
        // Endless: never complete, and each pass is where its type puts it.
        {LoopType::Restart, -1, 2.75f, 0.75f, false},  {LoopType::Incremental, -1, 2.5f, 2.5f, false},
        {LoopType::Yoyo, -1, 3.0f, 1.0f, false},       {LoopType::Yoyo, -1, 4.0f, 0.0f, false},
        {LoopType::Yoyo, -1, 10.25f, 0.25f, false},    {LoopType::Yoyo, -1, 11.25f, 0.75f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << ", loops " << c.loops << ", at "
                                        << c.time);
        // Outside the range of every case, so a tween that never writes cannot pass by chance.
        float value = -1.0f;
        // With auto-kill on, a finished tween would die and its handle could no longer report
        // IsComplete.
        Tween t = Value(value).SetLoops(c.loops, c.type).SetAutoKill(false);
        Tick(static_cast<int>(c.time / kStep));
        EXPECT_NEAR(c.value, value, 1e-5f);
        EXPECT_EQ(c.complete, t.IsComplete());
        EXPECT_TRUE(t.IsActive());
        // The setter holds a reference to `value`, which goes out of scope here, so the tween must
        // not live on into the next case.
        t.Kill();
    }
}

TEST_F(TweenTest, EndlessLoopsIgnoreCompleteButKillWithCompleteStillKills) {
    float value = 0.0f;
    Tween t = Value(value).SetLoops(-1, LoopType::Yoyo).OnComplete(Record("complete"));
    Tick(3);
    // An endless tween has no end to jump to, so this leaves it playing and calls nothing.
    t.Complete();
    EXPECT_TRUE(t.IsPlaying());
    // The duration counts the loops, hence infinity and not the one second of a single pass.
    EXPECT_FLOAT_EQ(std::numeric_limits<float>::infinity(), t.Duration());
    t.Kill(true);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(events_.empty());
}

TEST_F(TweenTest, GotoJumpsWithinLoopsAndPausesUnlessAskedToPlay) {
    float value = 0.0f;
    Tween t = Value(value).SetLoops(4, LoopType::Yoyo);
    // Passes 0 and 1 are behind and pass 2 is half done, so the value is 0.5 and two loops are
    // complete.
    t.Goto(2.5f);  // the third loop goes forwards again
    EXPECT_NEAR(0.5f, value, 1e-5f);
    EXPECT_EQ(2, t.CompletedLoops());
    EXPECT_FALSE(t.IsPlaying());
    Tick();
    EXPECT_NEAR(0.5f, value, 1e-5f);
    // Pass 1 runs from 1 down to 0, so a quarter of the way in gives 0.75. Because the tween plays
    // this time, the next tick takes it to 0.5, where the tick after the first Goto changed
    // nothing.
    t.Goto(1.25f, true);  // back into the second loop, which runs backwards
    EXPECT_NEAR(0.75f, value, 1e-5f);
    Tick();
    EXPECT_NEAR(0.5f, value, 1e-5f);
}

TEST_F(TweenTest, IncrementalRotationKeepsTurning) {
    Transform* t = NewTransform();
    struct Case { RotateMode mode; float at; float z; };
    const Case cases[] = {
        {RotateMode::LocalAxisAdd, 1.5f, 135.0f}, {RotateMode::LocalAxisAdd, 3.0f, 270.0f},
        {RotateMode::WorldAxisAdd, 2.5f, 225.0f}, {RotateMode::FastBeyond360, 2.0f, 180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " at " << c.at);
        // Each case turns on from wherever the transform stands, so the rotation left by the case
        // before has to be cleared.
        t->SetLocalRotation(Quaternion::Identity);
        // Every pass adds another 90 degrees to the last: 1.5 passes give 135, and 2.5 give 225.
        // Without the adding up, the rotation would jump back at the start of each pass.
        Tween r = Tweens::LocalRotate(t, {0, 0, 90}, 1.0f, c.mode).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
        Tick(static_cast<int>(c.at / kStep));
        EXPECT_EQ(Quaternion::Euler(0, 0, c.z), t->LocalRotation()) << t->LocalEulerAngles();
        r.Kill();
    }
}

TEST_F(TweenTest, AddedRotationTurnsAWholeCircleAndFastTakesTheShortWay) {
    Transform* t = NewTransform();
    // As plain end rotations, -360 and 0 are the same and nothing would move. Adding the angle
    // keeps the full turn: halfway is -180, which is the same rotation as 180.
    Tweens::LocalRotate(t, {0, 0, -360}, 1.0f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    Tick(2);
    EXPECT_EQ(Quaternion::Euler(0, 0, 180), t->LocalRotation());
    Tick(2);
    EXPECT_EQ(Quaternion::Identity, t->LocalRotation());

    t->SetLocalEulerAngles({0, 0, 350});
    Tweens::Rotate(t, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);  // through 0, not back through 180
    Tick(2);
    EXPECT_EQ(Quaternion::Euler(0, 0, 0), t->Rotation()) << t->EulerAngles();
}

// --- Callbacks.

TEST_F(TweenTest, CallbacksOfOneTweenComeInOrder) {
    float value = 0.0f;
    // The delay and two passes of 0.5 s make 1.25 s, or five running ticks. The first tick uses up
    // the delay exactly and already starts the tween, updating it at position 0, so two updates
    // come before the pause. The tick during the pause records nothing. On the last tick the order
    // is update, step, complete, kill.
    Tween t = Value(value, 0.5f)
                  .SetDelay(0.25f)
                  .SetLoops(2)
                  .OnStart(Record("start"))
                  .OnPlay(Record("play"))
                  .OnUpdate(Record("update"))
                  .OnStepComplete(Record("step"))
                  .OnPause(Record("pause"))
                  .OnComplete(Record("complete"))
                  .OnKill(Record("kill"));
    Tick(2);
    t.Pause();
    Tick();
    t.Play();
    Tick(3);
    const std::vector<std::string> expected = {"start", "play",   "update", "update", "pause",    "play",
                                               "update", "step",  "update", "update", "step",     "complete",
                                               "kill"};
    EXPECT_EQ(expected, events_);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndKillAloneStopsWhereItIs) {
    struct Case { bool complete; float value; std::vector<std::string> events; };
    const Case cases[] = {
        {false, 0.5f, {"kill"}},
        {true, 1.0f, {"update", "step", "complete", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete ? "kill with complete" : "kill");
        events_.clear();
        float value = 0.0f;
        Tween t = Value(value);
        Tick(2);
        // The callbacks are attached only after the two ticks, so the list holds just what Kill
        // itself sets off. Completing first writes the end value and reports it like a normal
        // finish; a bare kill leaves the value at 0.5 and reports only the kill.
        t.OnUpdate(Record("update")).OnStepComplete(Record("step")).OnComplete(Record("complete")).OnKill(Record("kill"));
        t.Kill(c.complete);
        EXPECT_NEAR(c.value, value, 1e-5f);
        EXPECT_EQ(c.events, events_);
        EXPECT_FALSE(t.IsActive());
        t.Kill(c.complete);  // a dead handle does nothing
        EXPECT_EQ(c.events, events_);
    }
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTween) {
    int updates = 0;
    // Declared before the tween is made, because the callback captures the handle by reference and
    // uses it once the assignment below has filled it in.
    Tween t;
    t = Tweens::Virtual(0, 1, 1, {}).OnUpdate([&] {
        if (++updates == 2) t.Kill();
    });
    t.OnComplete(Record("complete")).OnKill(Record("kill"));
    // Six ticks remain after the kill in the second update, so a further update or a completion
    // would show up.
    Tick(8);
    EXPECT_EQ(2, updates);
    EXPECT_EQ(std::vector<std::string>{"kill"}, events_);
}

TEST_F(TweenTest, ACallbackMayKillOrPauseTweensLaterInTheFrame) {
    Tween b = Tweens::Virtual(0, 1, 1, {}).OnUpdate(Record("b"));
    Tween c = Tweens::Virtual(0, 1, 1, {}).OnUpdate(Record("c")).OnPause(Record("c paused"));
    // By the time this runs, c has already updated in the same tick, so c appears once in the list
    // and is then paused.
    Tween a = Tweens::Virtual(0, 1, 1, {}).OnUpdate([&] {
        events_.push_back("a");
        c.Pause();
    });
    Tween d = Tweens::Virtual(0, 1, 1, {}).OnUpdate([&] {
        events_.push_back("d");
        Tweens::KillAll();  // as a skip button would, from inside the update
    });
    // Last in creation order: KillAll in d's callback reaches it before its turn, so it reports
    // its kill but never an update. The second tick then finds nothing left to run.
    Tween e = Tweens::Virtual(0, 1, 1, {}).OnUpdate(Record("e")).OnKill(Record("e killed"));
    Tick(2);
    EXPECT_EQ((std::vector<std::string>{"b", "c", "a", "c paused", "d", "e killed"}), events_);
    EXPECT_EQ(0, Tweens::TotalActive());
    EXPECT_FALSE(a.IsActive() || b.IsActive() || c.IsActive() || d.IsActive() || e.IsActive());
}

TEST_F(TweenTest, ATweenStartedByACallbackRunsFromTheNextUpdate) {
    float second = -1.0f;
    Tween next;
    Tweens::DelayedCall(0.25f, [&] { next = Value(second); });
    Tick();
    ASSERT_TRUE(next.IsActive());
    EXPECT_FLOAT_EQ(-1.0f, second);  // made during this update: not stepped by it
    Tick();
    EXPECT_NEAR(0.25f, second, 1e-5f);
}

TEST_F(TweenTest, ACallbackThatReplacesItselfKeepsRunningSafely) {
    int first = 0, second = 0;
    Tween t = Tweens::Virtual(0, 1, 1, {});
    t.OnUpdate([&] {
        ++first;
        // This replaces the function that is still running, so the library has to keep the old one
        // alive until it returns. The inner lambda refers to the test's own `second`, not to the
        // outer closure, and stays valid after the swap. One tick counts in `first`, and the other
        // two in `second`.
        t.OnUpdate([&] { ++second; });
    });
    Tick(3);
    EXPECT_EQ(1, first);
    EXPECT_EQ(2, second);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    float value = 0.0f;
    // The exception is thrown on each update, yet it must neither leave Tick nor stop the tween
    // from reaching its completion.
    Value(value, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); }).OnComplete(Record("complete"));
    Tick(2);
    EXPECT_TRUE(log_.Contains(LogType::Exception, "boom"));
    EXPECT_EQ(std::vector<std::string>{"complete"}, events_);
}

// --- Targets and owners.

TEST_F(TweenTest, ATargetDestroyedMidTweenKillsItSilently) {
    Transform* target = NewTransform();
    GameObject* go = target->GetGameObject();
    int updates = 0;
    Tween t = Tweens::Move(target, {4, 0, 0}, 1.0f)
                  .OnUpdate([&] { ++updates; })
                  .OnComplete(Record("complete"))
                  .OnKill(Record("kill"));
    Frames(2);
    EXPECT_EQ(2, updates);
    // Destroy is deferred, so the next frame still moves the object once more before the tween is
    // dropped. Neither OnComplete nor OnKill is called for a tween whose target has gone.
    Object::Destroy(go);
    Frames(6);
    EXPECT_EQ(3, updates);  // the object lives to the end of the frame of its destroy
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);
    t.Complete();
    EXPECT_TRUE(events_.empty());
}

// A held tween is not advanced, yet it must not outlive its objects: a paused move, a complete
// one kept by auto-kill off, and a paused call whose owner goes all leave the library.
TEST_F(TweenTest, PausedAndKeptTweensDieWithTheirObjects) {
    Transform* target = NewTransform();
    GameObject* owner = GameObject::Create("Owner");
    Tween paused = Tweens::Move(target, {4, 0, 0}, 1.0f).OnKill(Record("kill"));
    // At 0.01 s it finishes within the first frame, and only auto-kill being off keeps it in the
    // library.
    Tween kept = Tweens::Move(target, {1, 0, 0}, 0.01f).SetAutoKill(false);
    Tween call = Tweens::DelayedCall(1.0f, Record("called")).SetLink(owner);
    Frames(2);
    paused.Pause();
    call.Pause();
    ASSERT_TRUE(kept.IsComplete());
    // Paused and completed tweens still count as active, so all three are here before the objects
    // go.
    EXPECT_EQ(3, Tweens::TotalActive());
    Object::Destroy(target->GetGameObject());
    Object::Destroy(owner);
    Frames(2);
    EXPECT_FALSE(paused.IsActive());
    EXPECT_FALSE(kept.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_EQ(0, Tweens::TotalActive());
    EXPECT_TRUE(events_.empty());
}

TEST_F(TweenTest, AnotherTargetForGroupedControlStillWatchesTheMovedObject) {
    Transform* moved = NewTransform("Moved");
    GameObject* group = GameObject::Create("Group");
    // SetTarget changes only what grouped calls such as IsTweening look for. The tween goes on
    // writing to the moved transform, so it has to keep watching that object's life and not just
    // the group's.
    Tween t = Tweens::Move(moved, {1, 0, 0}, 1.0f).SetTarget(group).OnComplete(Record("complete"));
    EXPECT_TRUE(Tweens::IsTweening(group));
    EXPECT_FALSE(Tweens::IsTweening(moved));
    Object::DestroyImmediate(moved->GetGameObject());
    Tick(8);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(events_.empty());
}

TEST_F(TweenTest, AnOwnerDestroyedBeforeTheCallCancelsIt) {
    GameObject* owner = GameObject::Create("Owner");
    // A delayed call has no target of its own to watch, so the link is what ties its life to the
    // owner.
    Tween call = Tweens::DelayedCall(1.0f, Record("called")).SetLink(owner);
    Frames();
    Object::Destroy(owner);
    Frames(8);
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(call.IsActive());
}

TEST_F(TweenTest, ACallbackThatDestroysTheTargetAtOnceEndsItWithoutAnotherWrite) {
    Transform* target = NewTransform();
    // The first step comes at 1 s with two passes still to go. The transform is freed inside the
    // callback, so the library must check the target again before it writes or reports anything
    // more.
    Tween t = Tweens::Move(target, {4, 0, 0}, 1.0f).SetLoops(3).OnStepComplete([&] {
        Object::DestroyImmediate(target->GetGameObject());
    });
    t.OnComplete(Record("complete")).OnKill(Record("kill"));
    Tick(12);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(events_.empty());
}

// --- Pause and time scale.

TEST_F(TweenTest, PlayingThePausedListResumesOnlyThoseTweens) {
    float a = 0, b = 0, c = 0, d = 0;
    // Over four seconds a tick of 0.25 s moves a value by 0.0625, so one tick of progress is easy
    // to tell from none or from two.
    Tween ta = Value(a, 4), tb = Value(b, 4), tc = Value(c, 4);
    tb.Pause();  // paused by scene code before the game pause
    // The list holds only the tweens that this call paused, in creation order. Playing that list
    // later leaves tb paused, whereas resuming everything would undo the scene's own pause.
    std::vector<Tween> held = Tweens::PauseAll();
    ASSERT_EQ(2u, held.size());
    EXPECT_TRUE(held[0] == ta && held[1] == tc);
    EXPECT_EQ(3u, Tweens::PausedTweens().size());  // whoever paused them
    Value(d, 4);  // made during the pause: not held, and it plays
    Tick();
    EXPECT_EQ(0.0f, a);
    EXPECT_NEAR(0.0625f, d, 1e-6f);
    EXPECT_EQ(2, Tweens::Play(held));
    Tick();
    EXPECT_NEAR(0.0625f, a, 1e-6f);
    EXPECT_NEAR(0.0625f, c, 1e-6f);
    EXPECT_EQ(0.0f, b);
    EXPECT_FALSE(tb.IsPlaying());
    // These are ta, tc and the tween on d; tb is still held.
    EXPECT_EQ(3, Tweens::TotalPlaying());
}

TEST_F(TweenTest, AGamePauseHoldsScaledTweensAndUnscaledOnesGoOn) {
    Transform* scaled = NewTransform("Scaled");
    Transform* unscaled = NewTransform("Unscaled");
    Tweens::MoveX(scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::MoveX(unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Tweens::DelayedCall(0.0f, Record("scaled call"));
    Tweens::DelayedCall(0.5f, Record("real call"), true);
    Time::SetTimeScale(0.0f);
    // With the time scale at 0 the scaled tweens receive no time at all, and even the call with a
    // delay of 0 waits. The unscaled ones advance by half a second, which is just enough for the
    // real call.
    Frames(2);
    EXPECT_EQ(0.0f, scaled->Position().x);
    EXPECT_NEAR(0.5f, unscaled->Position().x, 1e-5f);
    EXPECT_EQ(std::vector<std::string>{"real call"}, events_);
    Time::SetTimeScale(1.0f);
    Frames();
    EXPECT_NEAR(0.25f, scaled->Position().x, 1e-5f);
    EXPECT_EQ((std::vector<std::string>{"real call", "scaled call"}), events_);
}

// --- Creation, settings and errors.

TEST_F(TweenTest, ANonFiniteDurationIsRefusedWithAnError) {
    Transform* t = NewTransform();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(Tweens::Move(t, {1, 0, 0}, nan).IsActive());
    EXPECT_FALSE(Tweens::Virtual(0, 1, inf, {}).IsActive());
    // A refused tween comes back as a dead handle, and settings chained onto it do nothing. The
    // count of exactly three errors shows that SetLoops adds none.
    EXPECT_FALSE(Tweens::DelayedCall(-inf, Record("never")).SetLoops(3).IsActive());
    EXPECT_EQ(3, log_.Count(LogType::Error));
    EXPECT_TRUE(log_.Contains(LogType::Error, "duration must be a finite number"));
    EXPECT_EQ(0, Tweens::TotalActive());

    // A bad delay is handled more mildly than a bad duration: it logs an error and leaves the
    // delay at 0, but the tween itself is kept.
    Tween ok = Tweens::DelayedCall(0.5f, Record("called")).SetDelay(nan);
    EXPECT_EQ(4, log_.Count(LogType::Error));
    EXPECT_EQ(0.0f, ok.Delay());
}

TEST_F(TweenTest, AZeroDelayedCallCompletesOnTheNextUpdate) {
    Tweens::DelayedCall(0.0f, Record("called"));
    // Even with no delay, the call is not made from inside DelayedCall, so the code that schedules
    // it can finish first.
    EXPECT_TRUE(events_.empty());
    Tick();
    EXPECT_EQ(std::vector<std::string>{"called"}, events_);
}

TEST_F(TweenTest, TweensUpdateInCreationOrderInTheTweenPhase) {
    struct Recorder : Behaviour {
        std::vector<std::string>* out = nullptr;
        void Update() override { out->push_back("Update"); }
        void LateUpdate() override { out->push_back("LateUpdate"); }
    };
    RegisterTweenModule();  // twice: still one update per frame
    GameObject::Create("Recorder")->AddComponent<Recorder>()->out = &events_;
    Tween first = Tweens::Virtual(0, 1, 1, {}).OnUpdate(Record("first"));
    Tweens::Virtual(0, 1, 1, {}).OnUpdate(Record("second"));
    Tweens::Virtual(0, 1, 1, {}).OnUpdate(Record("third"));
    Frames();
    EXPECT_EQ((std::vector<std::string>{"Update", "first", "second", "third", "LateUpdate"}), events_);
    // A second update in the same frame would have made this 0.5 and repeated the three names
    // above.
    EXPECT_NEAR(0.25f, first.Elapsed(), 1e-6f);
}

TEST_F(TweenTest, FromRelativeAndSpeedBased) {
    Transform* t = NewTransform();
    t->SetPosition({1, 0, 0});
    // From swaps the ends: the given position becomes the start and is written by the call itself,
    // before any tick, and the old position becomes the end.
    Tweens::Move(t, {5, 0, 0}, 1.0f).From();  // jumps now, comes back to 1
    EXPECT_EQ(5.0f, t->Position().x);
    Tick(4);
    EXPECT_NEAR(1.0f, t->Position().x, 1e-5f);

    // The vector is an offset here, so the move goes from (1, 0, 0) to (1, 2, 0) and not to (0, 2,
    // 0).
    Tweens::Move(t, {0, 2, 0}, 1.0f).SetRelative();
    Tick(4);
    ExpectNear({1, 2, 0}, t->Position());

    Tween speed = Tweens::Move(t, {1, 2, 4}, 2.0f).SetSpeedBased().SetEase(Ease::Linear);  // 4 units at 2 per second
    Tick();
    EXPECT_FLOAT_EQ(2.0f, speed.Duration());
    ExpectNear({1, 2, 0.5f}, t->Position());
}

TEST_F(TweenTest, AxisMovesLeaveTheOtherAxesToOthers) {
    Transform* t = NewTransform();
    Tweens::MoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalMoveY(t, -2.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::ScaleZ(t, 3.0f, 1.0f).SetEase(Ease::Linear);
    // Halfway, each tween has changed its own axis only. If one wrote a whole vector captured at
    // its start, it would undo the other's move. The object has no parent, so its local y is also
    // its world y.
    Tick(2);
    ExpectNear({2, -1, 0}, t->Position());
    ExpectNear({1, 1, 2}, t->LocalScale());
}

TEST_F(TweenTest, StaleHandlesStayDeadWhenStorageIsReused) {
    for (bool recycle : {false, true}) {
        SCOPED_TRACE(recycle ? "recycling" : "no recycling");
        Tweens::SetRecycling(recycle);
        Tween old = Tweens::DelayedCall(0.0f, {});
        // This tick ends the first tween and frees its storage, which the next one may take over.
        // The old handle must then miss the new tween, with recycling on or off.
        Tick();
        ASSERT_FALSE(old.IsActive());
        Tween fresh = Tweens::DelayedCall(1.0f, Record("fresh"));
        old.Kill();
        old.Complete();
        EXPECT_TRUE(fresh.IsActive());
        EXPECT_FALSE(old == fresh);
        fresh.Kill();
    }
    EXPECT_TRUE(events_.empty());
}

TEST_F(TweenTest, CapacityIsARoomHintNotALimit) {
    Tweens::Init(false, true, LogBehaviour::Verbose);
    Tweens::SetCapacity(200, 10);
    EXPECT_EQ(200, Tweens::TweenCapacity());
    EXPECT_EQ(10, Tweens::SequenceCapacity());
    int completed = 0;
    for (int i = 0; i < 500; ++i) Tweens::DelayedCall(0.25f, [&] { ++completed; });
    for (int i = 0; i < 20; ++i) Tweens::NewSequence().AppendCallback([&] { ++completed; });
    // Both kinds run past their capacity, 500 over 200 and 20 over 10. A sequence counts as one,
    // with nothing extra for the callback inside it.
    EXPECT_EQ(520, Tweens::TotalActive());
    EXPECT_TRUE(log_.Contains(LogType::Log, "room was made for"));  // a note, in the verbose log only
    EXPECT_EQ(0, log_.Count(LogType::Warning) + log_.Count(LogType::Error));
    Tick();
    EXPECT_EQ(520, completed);
    EXPECT_EQ(0, Tweens::TotalActive());
}

// --- Grouped control.

TEST_F(TweenTest, KillPausePlayAndCompleteByIdAndByTarget) {
    Transform* a = NewTransform("A");
    Transform* b = NewTransform("B");
    Tween ma = Tweens::MoveX(a, 1, 1), sa = Tweens::ScaleX(a, 2, 1), mb = Tweens::MoveX(b, 1, 1);
    // The id is a's instance number, which is not the same as having a for a target. Pausing by a
    // therefore finds two tweens and not three, while killing by the number finds only this one.
    Tween pulse = Tweens::Virtual(0, 1, 1, {}).SetId(a->GetInstanceID());
    Tween named = Tweens::Virtual(0, 1, 1, {}).SetId("rotation" + std::to_string(b->GetInstanceID()));
    Tween owned = Tweens::Virtual(0, 1, 1, {}).SetId(b);

    EXPECT_EQ(2, Tweens::Pause(a));
    EXPECT_FALSE(ma.IsPlaying() || sa.IsPlaying());
    EXPECT_TRUE(Tweens::IsTweening(a));
    EXPECT_FALSE(Tweens::IsTweening(a, true));
    EXPECT_EQ(2, Tweens::Play(a));
    EXPECT_EQ(1, Tweens::Kill(a->GetInstanceID()));
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_EQ(1, Tweens::Complete("rotation" + std::to_string(b->GetInstanceID())));
    EXPECT_FALSE(named.IsActive());
    EXPECT_EQ(2, Tweens::Kill(b));  // by target, and by an object id
    EXPECT_FALSE(mb.IsActive() || owned.IsActive());
    EXPECT_EQ(0, Tweens::Kill("missing"));
    // The two tweens on a are all that is left: the one on b and the three with ids have ended.
    EXPECT_EQ(2, Tweens::TotalActive());
    EXPECT_EQ(2, Tweens::KillAll());
}

TEST_F(TweenTest, KillAllCancelsDelayedCallsWithoutCompletingThem) {
    Tweens::DelayedCall(0.5f, Record("call"));
    Tweens::DelayedCall(0.5f, Record("real call"), true);
    Tick();
    EXPECT_EQ(2, Tweens::KillAll());
    // Another full second, well past the time both calls were due.
    Tick(4);
    EXPECT_TRUE(events_.empty());
}

// --- Routines.

TEST_F(TweenTest, ARoutineCanWaitForATweenToComplete) {
    struct Waiter : Behaviour {
        bool done = false;
        // The handle is taken by value, so the coroutine keeps its own copy for as long as it
        // waits.
        Routine Wait(Tween t) {
            co_await t.WaitForCompletion();
            done = true;
        }
    };
    Waiter* w = GameObject::Create("Waiter")->AddComponent<Waiter>();
    Tween t = Tweens::DelayedCall(0.5f, {});
    w->StartCoroutine(w->Wait(t));
    Frames(2);  // completes in the tween phase of the second frame
    EXPECT_FALSE(w->done);
    // The routine sees the completion one frame later, because the tween ended after routines had
    // their turn in the second frame.
    Frames();
    EXPECT_TRUE(w->done);

    w->done = false;
    Tween killed = Tweens::DelayedCall(5.0f, {});
    w->StartCoroutine(w->Wait(killed));
    // A kill must also end the wait, or a routine waiting on a cancelled tween would hang for
    // good.
    killed.Kill();
    Frames();
    EXPECT_TRUE(w->done);
}

}  // namespace
}  // namespace engine
