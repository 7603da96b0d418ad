/*
 * Checks when routines start, resume, nest, stop and fail. StartCoroutine runs a routine up to its
 * first wait at once, and later steps happen as the fixture's Frames or Seconds advance the loop.
 * Small routines report through pointers to locals of the test (a flag, a counter or a Journal),
 * so a routine must have ended or been stopped before those locals are used up by a later frame.
 * Countdown drives the same scheduler through a hand-written Enumerator instead of a coroutine.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

Routine WaitThen(Yield wait, bool* done) {
    co_await std::move(wait);
    *done = true;
}

// Has no end of its own, so a test has to stop it or end its owner. The wait comes before the
// increment, so starting it leaves the count at 0 and each frame adds one.
Routine Tick(int* ticks) {
    for (;;) {
        co_await NextFrame();
        ++*ticks;
    }
}

Routine Instant(Journal* j) {
    j->push_back("instant");
    co_return;
}

Routine Inner(Journal* j) {
    j->push_back("inner 1");
    co_await NextFrame();
    j->push_back("inner 2");
}

Routine Outer(Journal* j) {
    j->push_back("outer 1");
    co_await Inner(j);
    j->push_back("outer 2");
    co_await Instant(j);
    j->push_back("outer 3");
}

// Counts from 1 and throws before waiting, so step 1 fails in the very first run and step 2 on the
// first resume.
Routine ThrowAtStep(int step, int* steps) {
    for (;;) {
        if (++*steps == step) throw std::runtime_error("broken routine");
        co_await NextFrame();
    }
}

// A hand-written sequence: `length` steps, each waiting two frames; it can restart.
class Countdown : public Enumerator {
public:
    explicit Countdown(int length) : length_(length), left_(length) {}
    bool MoveNext() override {
        if (left_ == 0) return false;
        --left_;
        ++steps;
        return true;
    }
    Yield Current() const override { return engine::Frames(2); }
    // Restores the remaining length but leaves steps alone, so steps adds up over several runs.
    void Reset() override { left_ = length_; }
    int steps = 0;

private:
    int length_;
    int left_;
};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Behaviour>();
    }
    Behaviour* host = nullptr;
};

struct WaitCase {
    const char* name;
    Yield wait;
    int frames_not_yet;  // still waiting after this many frames
    int frames_done;     // resumed after this many
};

TEST_F(RoutineTest, WaitsResumeAfterTheirTime) {
    const WaitCase cases[] = {
        {"next frame", NextFrame(), 0, 1},
        {"one frame", engine::Frames(1), 0, 1},
        {"four frames", engine::Frames(4), 3, 4},
        {"end of frame", EndOfFrame(), 0, 1},
        {"scaled seconds", engine::Seconds(0.25f), 14, 16},
        {"real seconds", RealSeconds(0.25f), 14, 16},
        {"until", Until([start = Time::FrameCount()] { return Time::FrameCount() - start >= 3; }), 2, 3},
        {"while", While([start = Time::FrameCount()] { return Time::FrameCount() - start < 3; }), 2, 3},
    };
    // The pairs bracket the moment of resuming. For the two 0.25 second waits, the routine may end
    // on frame 15 or 16 and still pass, which leaves room for rounding.
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The until and while waits captured the frame count when the table was built, so the
        // clock has to return to that point for each case. Otherwise the 39 frames used by the
        // cases before them would already satisfy a wait of 3.
        Time::Reset();
        bool done = false;
        host->StartCoroutine(WaitThen(c.wait, &done));
        Frames(c.frames_not_yet);
        EXPECT_FALSE(done);
        Frames(c.frames_done - c.frames_not_yet);
        EXPECT_TRUE(done);
    }
}

TEST_F(RoutineTest, ScaledWaitsHoldAtTimeScaleZeroRealWaitsGoOn) {
    bool scaled = false, real = false;
    host->StartCoroutine(WaitThen(engine::Seconds(0.5f), &scaled));
    host->StartCoroutine(WaitThen(RealSeconds(0.5f), &real));
    Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    EXPECT_FLOAT_EQ(Time::GetTime(), 0);
    EXPECT_NEAR(Time::UnscaledTime(), 1, 1e-3);

    Time::SetTimeScale(1);
    // The second spent at scale zero must not count: 0.45 is short of 0.5, and the next 0.1 brings
    // the scaled total to 0.55.
    Seconds(0.45f);
    EXPECT_FALSE(scaled);
    Seconds(0.1f);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, NestedRoutineRunsItsFirstStepInsideStartCoroutine) {
    Journal j;
    Coroutine handle = host->StartCoroutine(Outer(&j));
    EXPECT_EQ(j, (Journal{"outer 1", "inner 1"}));
    EXPECT_TRUE(handle.IsRunning());

    // Inner ends in this frame, Outer goes on at once, and Instant has no wait, so everything left
    // runs within one frame.
    Frames(1);
    EXPECT_EQ(j, (Journal{"outer 1", "inner 1", "inner 2", "outer 2", "instant", "outer 3"}))
        << "a parent resumes as soon as its nested routine ends";
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, RoutineWaitsForTheEndOfAnother) {
    Journal j;
    Coroutine inner = host->StartCoroutine(Inner(&j));
    bool done = false;
    // The inner routine is already waiting when this one starts, and both must finish in the same
    // frame.
    host->StartCoroutine(WaitThen(inner.WaitForEnd(), &done));
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_FALSE(inner.IsRunning());
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, StopByHandleByEnumeratorAndAll) {
    int a = 0, b = 0, c = 0;
    Coroutine by_handle = host->StartCoroutine(Tick(&a));
    // Shared ownership keeps the enumerator alive here, so its address can identify the routine to
    // StopCoroutine.
    auto by_enumerator = std::make_shared<Routine>(Tick(&b));
    host->StartCoroutine(by_enumerator);
    host->StartCoroutine(Tick(&c));
    Frames(1);

    host->StopCoroutine(by_handle);
    host->StopCoroutine(by_enumerator.get());
    // The stopped routines keep the one tick they had; the third goes from 1 to 3.
    Frames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 3);
    EXPECT_FALSE(by_handle.IsRunning());

    host->StopAllCoroutines();
    Frames(1);
    EXPECT_EQ(c, 3);
}

TEST_F(RoutineTest, HandWrittenSequenceRunsAndRestartsAfterReset) {
    auto seq = std::make_shared<Countdown>(3);
    Coroutine handle = host->StartCoroutine(seq);
    EXPECT_EQ(seq->steps, 1) << "first step at once";
    // Steps fall at the start and after frames 2 and 4. The third step still waits its two frames,
    // so the sequence ends on frame 6, when MoveNext finds nothing left.
    Frames(5);
    EXPECT_EQ(seq->steps, 3);
    EXPECT_TRUE(handle.IsRunning());
    Frames(1);
    EXPECT_FALSE(handle.IsRunning());

    // Without this, left_ would still be 0 and the first MoveNext would end the new run. With it,
    // three more steps bring the total from 3 to 6.
    seq->Reset();
    handle = host->StartCoroutine(seq);
    Frames(6);
    EXPECT_EQ(seq->steps, 6);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, SequenceStepsByHandAndCoroutinesCannotReset) {
    int ticks = 0;
    Routine r = Tick(&ticks);
    // The first call runs only to the wait, before the increment; the second passes it once, which
    // makes ticks 1.
    EXPECT_TRUE(r.MoveNext());
    EXPECT_EQ(r.Current().kind, Yield::Kind::NextFrame);
    EXPECT_TRUE(r.MoveNext());
    EXPECT_EQ(ticks, 1);
    EXPECT_THROW(r.Reset(), NotSupportedException);

    Journal j;
    Routine nested = Outer(&j);
    EXPECT_TRUE(nested.MoveNext());
    EXPECT_EQ(nested.Current().kind, Yield::Kind::Nested) << "stepping by hand leaves nested routines to the caller";
}

TEST_F(RoutineTest, RoutineThatThrowsIsLoggedAndEnds) {
    for (int step : {1, 2}) {
        SCOPED_TRACE(step == 1 ? "first step, inside StartCoroutine" : "later step, in the frame");
        logs.Clear();
        int steps = 0, ticks = 0;
        Coroutine broken = host->StartCoroutine(ThrowAtStep(step, &steps));
        // Started after the broken routine on the same behaviour, to show that one failure leaves
        // its neighbours running.
        host->StartCoroutine(Tick(&ticks));
        Frames(3);
        EXPECT_EQ(steps, step);
        EXPECT_FALSE(broken.IsRunning());
        EXPECT_EQ(logs.Count(LogType::Exception), 1);
        EXPECT_TRUE(logs.Contains(LogType::Exception, "runtime_error: broken routine"));
        EXPECT_EQ(ticks, 3);
        // Tick would otherwise go on writing to ticks after this pass of the loop has ended its
        // lifetime.
        host->StopAllCoroutines();
    }
}

TEST_F(RoutineTest, RoutineEndsWithItsObjectOrBehaviour) {
    struct Case {
        const char* name;
        void (*end)(Behaviour* owner);
    };
    const Case cases[] = {
        {"object destroyed", [](Behaviour* b) { Object::Destroy(b->GetGameObject()); }},
        {"behaviour destroyed", [](Behaviour* b) { Object::Destroy(b); }},
        {"parent deactivated", [](Behaviour* b) { b->GetTransform()->Parent()->GetGameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("child");
        // The parent lets the third case deactivate the owner through the hierarchy while the
        // owner's own object is left untouched.
        child->GetTransform()->SetParent(parent->GetTransform());
        auto* owner = child->AddComponent<Behaviour>();
        int ticks = 0;
        Coroutine handle = owner->StartCoroutine(Tick(&ticks));
        Frames(1);
        c.end(owner);
        Frames(2);
        EXPECT_FALSE(handle.IsRunning());
        // One tick comes before the end. A second is allowed, because Object::Destroy may let the
        // routine run once more in the current frame.
        EXPECT_LE(ticks, 2);
        Object::DestroyImmediate(parent);
    }
}

TEST_F(RoutineTest, StartingOnInactiveObjectIsRefused) {
    host->GetGameObject()->SetActive(false);
    bool done = false;
    Coroutine handle = host->StartCoroutine(WaitThen(NextFrame(), &done));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(logs.Contains(LogType::Error, "Coroutine couldn't be started because the the game object 'host' is inactive!"));
    // Reactivating must not bring the refused routine back later.
    host->GetGameObject()->SetActive(true);
    Frames(2);
    EXPECT_FALSE(done);
}

TEST_F(RoutineTest, DisabledBehaviourStillStartsRoutines) {
    // Unlike an inactive object, a disabled behaviour neither refuses a routine nor holds it back.
    host->SetEnabled(false);
    bool done = false;
    host->StartCoroutine(WaitThen(NextFrame(), &done));
    Frames(1);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace engine
