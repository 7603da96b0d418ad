/*
 * Checks how sequences place, play and end the tweens inside them. Most tests build a sequence
 * from value or transform tweens, advance it in ticks of a quarter second and compare the values
 * with rows worked out by hand. Recorded event names show the order of callbacks. Once in a
 * sequence, a tween is driven by that sequence's timeline and lives until the sequence is killed,
 * and the later tests probe that rule with refused joins, dead targets and rewinds.
 */
#include <gtest/gtest.h>

#include "tween_fixture.h"

namespace engine {
namespace {

TEST_F(TweenTest, SequenceTimingWithJoinInsertAndAnInterval) {
    // The value -1 marks a variable no tween has written yet, which a started tween at 0 would
    // overwrite.
    float a = -1, b = -1, c = -1, d = -1;
    Sequence s = Tweens::NewSequence()
                     .Append(Value(a, 1.0f))           // 0 … 1
                     .Join(Value(b, 0.5f))             // 0 … 0.5
                     .AppendInterval(0.5f)             // 1 … 1.5
                     .Append(Value(c, 1.0f))           // 1.5 … 2.5
                     .Insert(0.25f, Value(d, 0.5f))    // 0.25 … 0.75
                     .InsertCallback(2.0f, Record("callback"))
                     .SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(2.5f, s.Duration());
    struct Row { float a, b, c, d; bool called; };
    // One row for each tick, from 0.25 to 2.5 seconds. In row six, at 1.5, c turns from -1 to 0
    // because its tween has just been entered; the callback at 2.0 first shows in row eight.
    const Row rows[] = {
        {0.25f, 0.5f, -1, 0.0f, false}, {0.5f, 1, -1, 0.5f, false}, {0.75f, 1, -1, 1, false},
        {1, 1, -1, 1, false},           {1, 1, -1, 1, false},       {1, 1, 0.0f, 1, false},
        {1, 1, 0.25f, 1, false},        {1, 1, 0.5f, 1, true},      {1, 1, 0.75f, 1, true},
        {1, 1, 1, 1, true},
    };
    for (const Row& r : rows) {
        Tick();
        SCOPED_TRACE(testing::Message() << "at " << s.Elapsed());
        EXPECT_NEAR(r.a, a, 1e-5f);
        EXPECT_NEAR(r.b, b, 1e-5f);
        EXPECT_NEAR(r.c, c, 1e-5f);
        EXPECT_NEAR(r.d, d, 1e-5f);
        EXPECT_EQ(r.called, !events_.empty());
    }
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(1u, events_.size());
}

TEST_F(TweenTest, PrependMovesEverythingLater) {
    float a = -1, b = -1;
    // Each prepend pushes what is already there back by its own length. The last one goes first: b
    // runs from 0 to 0.25, the gap to 0.5, and a from 0.5 to 1.
    Sequence s = Tweens::NewSequence().Append(Value(a, 0.5f)).PrependInterval(0.25f).Prepend(Value(b, 0.25f));
    s.SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(1.0f, s.Duration());
    Tick();
    EXPECT_NEAR(1.0f, b, 1e-5f);
    // Still unwritten, as a does not start before 0.5.
    EXPECT_FLOAT_EQ(-1.0f, a);
    Tick();
    EXPECT_NEAR(0.0f, a, 1e-5f);
    Tick();
    EXPECT_NEAR(0.5f, a, 1e-5f);
}

TEST_F(TweenTest, CallbacksOfASequenceAndItsTweensComeInOrder) {
    float a = 0, b = 0;
    // Hooks every stage of a tween to the event log under a short name, so the whole order can be
    // compared as one list.
    auto named = [this](Tween t, const std::string& n) {
        return t.OnStart(Record(n + ".start"))
            .OnUpdate(Record(n + ".update"))
            .OnStepComplete(Record(n + ".step"))
            .OnComplete(Record(n + ".complete"))
            .OnKill(Record(n + ".kill"));
    };
    Tweens::NewSequence()
                     .Append(named(Value(a, 0.5f), "A"))
                     .AppendCallback(Record("callback"))
                     .Append(named(Value(b, 0.5f), "B"))
                     .SetEase(Ease::Linear)
                     .OnStart(Record("S.start"))
                     .OnPlay(Record("S.play"))
                     .OnUpdate(Record("S.update"))
                     .OnStepComplete(Record("S.step"))
                     .OnComplete(Record("S.complete"))
                     .OnKill(Record("S.kill"));
    Tick(4);
    // At 0.5 one tick finishes A, runs the callback and enters B, in timeline order. S.update
    // follows the updates of its children. A completes at 0.5 but is killed only at the end,
    // together with its sequence.
    const std::vector<std::string> expected = {
        "S.start",  "S.play",   "A.start",    "A.update", "S.update",                          // 0.25
        "A.update", "A.step",   "A.complete", "callback", "B.start",  "B.update", "S.update",  // 0.5
        "B.update", "S.update",                                                                // 0.75
        "B.update", "B.step",   "B.complete", "S.update", "S.step",   "S.complete",            // 1.0
        "A.kill",   "B.kill",   "S.kill",
    };
    EXPECT_EQ(expected, events_);
}

TEST_F(TweenTest, APulseSequenceLoopsFromTheStartUntilKilledById) {
    Transform* t = NewTransform();
    const float time = 1.0f;
    // Four steps of 0.25 seconds make a one-second loop, so each tick ends exactly on a step.
    Sequence pulse = Tweens::NewSequence()
                         .Append(Tweens::Scale(t, 1.1f, time / 4).SetEase(Ease::Linear))
                         .Append(Tweens::Scale(t, 1.0f, time / 4).SetEase(Ease::Linear))
                         .Append(Tweens::Scale(t, 0.9f, time / 4).SetEase(Ease::Linear))
                         .Append(Tweens::Scale(t, 1.0f, time / 4).SetEase(Ease::Linear))
                         .SetEase(Ease::Linear)
                         .SetLoops(-1)
                         .SetId(t->GetInstanceID());
    const float expected[] = {1.1f, 1.0f, 0.9f, 1.0f, 1.1f, 1.0f, 0.9f, 1.0f, 1.1f};
    for (float scale : expected) {
        Tick();
        EXPECT_NEAR(scale, t->LocalScale().x, 1e-5f) << "at " << pulse.Elapsed();
    }
    // Nine ticks reached 2.25 seconds; two more make 2.75, three steps into the third loop, where
    // the scale is 0.9.
    Tick(2);
    // Only the sequence carries the id, so the count is 1, and its four nested tweens go with it.
    EXPECT_EQ(1, Tweens::Kill(t->GetInstanceID()));
    EXPECT_NEAR(0.9f, t->LocalScale().x, 1e-5f);  // left where it was
    Tick();
    EXPECT_NEAR(0.9f, t->LocalScale().x, 1e-5f);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenTest, AYoyoSequencePlaysItsTimelineBackwards) {
    float a = -1, b = -1;
    Tweens::NewSequence()
        .Append(Value(a, 0.5f))
        .Append(Value(b, 0.5f))
        .AppendCallback(Record("end"))
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
    struct Row { float a, b; };
    // Four ticks forward, then four back. On the way back b stops at 0, its start value, and does
    // not return to the -1 it held before it was first entered.
    const Row rows[] = {{0.5f, -1}, {1, 0}, {1, 0.5f}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}};
    for (const Row& r : rows) {
        Tick();
        EXPECT_NEAR(r.a, a, 1e-5f);
        EXPECT_NEAR(r.b, b, 1e-5f);
    }
    // Passed once each way: at the end of the forward pass and as the backward pass leaves it.
    EXPECT_EQ((std::vector<std::string>{"end", "end"}), events_);
}

TEST_F(TweenTest, ASequenceInsideASequenceLoopsOnItsOwnTimeline) {
    float a = -1, b = -1;
    int a_completions = 0;
    Sequence inner = Tweens::NewSequence()
                         .Append(Value(a, 0.25f).OnComplete([&] { ++a_completions; }))
                         .SetEase(Ease::Linear)
                         .SetLoops(2);
    // The inner sequence takes its full looped length, 2 × 0.25 seconds, so b starts at 0.5.
    Tweens::NewSequence().Append(inner).Append(Value(b, 0.25f)).SetEase(Ease::Linear);
    struct Row { float a, b; };
    const Row rows[] = {{0, -1}, {1, 0}, {1, 1}};  // the inner loop restarts at 0.25
    for (const Row& r : rows) {
        Tick();
        EXPECT_NEAR(r.a, a, 1e-5f);
        EXPECT_NEAR(r.b, b, 1e-5f);
    }
    // The nested tween completes once in each pass of the inner loop.
    EXPECT_EQ(2, a_completions);
    EXPECT_EQ(0, Tweens::TotalActive());
}

TEST_F(TweenTest, NestedTweensStartAgainOnEveryPass) {
    int starts = 0;
    int waypoints = 0;
    Transform* hand = NewTransform("Hand");
    Tweens::NewSequence()
        .Append(Tweens::Virtual(0, 1, 0.25f, {}).OnStart([&] { ++starts; }))
        .Append(Tweens::Path(hand, {{0, 0, 0}, {2, 0, 0}}, 0.5f)
                    .OnStart([&] { ++starts; })
                    .OnWaypointChange([&] { ++waypoints; }))
        .SetEase(Ease::Linear)
        .SetLoops(3);
    // One pass lasts 0.25 + 0.5 = 0.75 seconds. After 0.5 both tweens have started once.
    Tick(2);
    EXPECT_EQ(2, starts);
    EXPECT_EQ(2, waypoints);  // the start and the first point, where the hand already is
    Tick(7);
    // Nine ticks are three whole passes, each with two starts and three waypoints: the start
    // position and the two given points.
    EXPECT_EQ(6, starts);
    EXPECT_EQ(9, waypoints);
}

TEST_F(TweenTest, ASequenceTakesNothingOnceStartedAndANestedTweenIsNotControlledAlone) {
    float a = 0, late = 0;
    Tween inner = Value(a, 1.0f);
    Sequence s = Tweens::NewSequence().Append(inner);
    Tick();
    Tween extra = Value(late, 1.0f);
    s.Append(extra);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "has started"));
    // Both calls are refused with a warning, because the sequence owns the tween's time and its
    // end.
    inner.Kill();
    inner.Pause();
    EXPECT_TRUE(log_.Contains(LogType::Warning, "inside a sequence"));
    EXPECT_TRUE(inner.IsActive());
    EXPECT_TRUE(inner.IsNested());
    Tick();
    EXPECT_NEAR(0.25f, late, 1e-5f);  // plays on its own
    // The value kept rising after the tick at 0.25, so neither Kill nor Pause reached the nested
    // tween.
    EXPECT_GT(a, 0.25f);
    s.Kill();
    // Killing the sequence is what ends the tweens inside it.
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, ASequenceRefusesTweensThatCannotJoinIt) {
    float a = 0;
    Tween running = Value(a, 1.0f);
    Tick();
    // Neither can join: the first tween has already started, and the second is an empty handle.
    Sequence s = Tweens::NewSequence().Append(running).Append(Tween());
    Sequence other = Tweens::NewSequence();
    other.Append(s);
    s.Append(other);  // other is in no sequence, but s is now inside other
    // One warning each for the running tween, the empty handle and the cycle. Putting s into other
    // was valid and gave none.
    EXPECT_EQ(3, log_.Count(LogType::Warning));
    EXPECT_FLOAT_EQ(0.0f, s.Duration());
    Tween endless = Tweens::Virtual(0, 1, 0.5f, {}).SetLoops(-1);
    Tweens::NewSequence().Append(endless);
    // An endless child would leave the sequence without a length, so joining cuts it to one loop.
    EXPECT_EQ(1, endless.Loops());
}

TEST_F(TweenTest, ANestedTweenWhoseTargetDiesIsSkippedAndTheSequenceGoesOn) {
    Transform* doomed = NewTransform("Doomed");
    float b = -1;
    int doomed_updates = 0;
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::MoveX(doomed, 3, 1).OnUpdate([&] { ++doomed_updates; }))
                     .Join(Value(b, 1.0f))
                     .SetEase(Ease::Linear)
                     .OnComplete(Record("complete"));
    Frames();
    Object::Destroy(doomed->GetGameObject());
    Frames(3);
    // One update comes before Destroy and one in the next frame, as the object lives until that
    // frame ends. After that the tween is skipped while b carries the sequence to its end.
    EXPECT_EQ(2, doomed_updates);
    EXPECT_NEAR(1.0f, b, 1e-5f);
    EXPECT_EQ(std::vector<std::string>{"complete"}, events_);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, RestartAndRewindOfASequencePutTheStartValuesBack) {
    Transform* t = NewTransform();
    // Without auto kill the sequence survives its completion, which Rewind and Restart depend on.
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::MoveX(t, 2, 0.5f))
                     .Append(Tweens::MoveY(t, 2, 0.5f))
                     .SetAutoKill(false);
    Tick(4);
    ExpectNear({2, 2, 0}, t->Position());
    EXPECT_TRUE(s.IsComplete());
    s.Rewind();
    // Rewinding undoes both moves, the finished x move as well as the y move that came after it.
    ExpectNear({0, 0, 0}, t->Position());
    s.Restart();
    Tick(4);
    ExpectNear({2, 2, 0}, t->Position());
    s.Complete();
    // With auto kill off, completing does not end the sequence, so it is killed by hand.
    s.Kill();
}

}  // namespace
}  // namespace engine
