/*
 * Checks SafeEvent, which calls its handlers in order of subscription and keeps going when one of
 * them fails or changes the list. Subscribers write their name and the value received into a
 * shared list, so one comparison shows who was called, in which order and by which raise. A table
 * covers removing and adding during a raise. Separate tests cover self-removal, both ways of
 * clearing and a handler tied to an object that is destroyed.
 */
#include "framework/services/safe_event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/framework_fixture.h"

namespace QLM {
namespace {

using testing::FrameworkTest;
using Event = SafeEvent<int>;

class SafeEventTest : public FrameworkTest {};

// Subscribers with identity (object and method), writing what they saw.
struct Subscriber {
    std::string name;
    std::vector<std::string>* calls;
    void Call(int value) { calls->push_back(name + std::to_string(value)); }
    void Throw(int) {
        calls->push_back(name + "!");
        throw std::runtime_error("boom");
    }
    // Builds a new handler on each call, yet two of them compare equal because they hold the same
    // object and method. That lets a test unsubscribe with a fresh handler. The subscriber's
    // address is part of the identity, so it must not move while subscribed.
    Event::Handler Handler() { return Event::Handler(this, &Subscriber::Call); }
    Event::Handler Thrower() { return Event::Handler(this, &Subscriber::Throw); }
};

TEST_F(SafeEventTest, DuplicatesAndEmptyHandlersAreIgnored) {
    std::vector<std::string> calls;
    Subscriber a{"a", &calls};
    Event event;
    EXPECT_FALSE(event);
    // Raising an event without subscribers does nothing.
    event.Invoke(1);  // nobody subscribed

    event += a.Handler();
    event += a.Handler();
    event += Event::Handler();
    event.Invoke(1);

    EXPECT_EQ(event.Count(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
    event -= a.Handler();
    EXPECT_FALSE(event);
}

// The failing handler is called by the first raise and dropped there, so "b!" appears once and the
// log has one exception. The second raise gives "a2", "c2".
TEST_F(SafeEventTest, AThrowingSubscriberIsLoggedAndDroppedTheOthersRun) {
    std::vector<std::string> calls;
    Subscriber a{"a", &calls}, b{"b", &calls}, c{"c", &calls};
    Event event;
    event += a.Handler();
    event += b.Thrower();
    event += c.Handler();

    event.Invoke(1);
    event.Invoke(2);

    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b!", "c1", "a2", "c2"}));
    EXPECT_EQ(event.Count(), 2);
    ASSERT_EQ(log.Count(engine::LogType::Exception), 1);
    EXPECT_EQ(log.entries.back().message, "CatchedException: SafeEvent runtime_error - boom");
}

// Changes made by a subscriber while the event is raised.
struct DuringRaiseCase {
    const char* name;
    int actor;   // the subscriber (0..2) that acts when called
    int target;  // another subscriber (0..2) it removes, or -1: it subscribes "n"
    std::vector<std::string> first;
    std::vector<std::string> second;
};

class SafeEventDuringRaiseTest : public FrameworkTest, public ::testing::WithParamInterface<DuringRaiseCase> {};

TEST_P(SafeEventDuringRaiseTest, RemovedAreNotCalledAddedWaitForTheNextRaise) {
    const DuringRaiseCase& c = GetParam();
    std::vector<std::string> calls;
    Subscriber subs[3] = {{"a", &calls}, {"b", &calls}, {"c", &calls}};
    Subscriber added{"n", &calls};
    Event event;
    // The change is made during the first raise only, so the second raise shows its lasting
    // effect.
    bool acted = false;
    for (int i = 0; i < 3; ++i) {
        if (i != c.actor) {
            event += subs[i].Handler();
            continue;
        }
        // The actor is a lambda, while the others use handlers with identity, since a target must
        // be removable through Handler(). The index is captured by value because the handler runs
        // after the loop has ended.
        event += Event::Handler([&, i](int v) {
            calls.push_back(subs[i].name + std::to_string(v));
            if (acted) return;
            acted = true;
            if (c.target < 0)
                event += added.Handler();
            else
                event -= subs[c.target].Handler();
        });
    }

    event.Invoke(1);
    EXPECT_EQ(calls, c.first);
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, c.second);
}

// A removal counts at once for those still waiting: when b removes c, the first raise ends after
// "b1". Removing a, which has been called already, changes nothing until the second raise, "b2",
// "c2". An added n is left out of the running raise and comes last in the next, as "n2".
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeEventDuringRaiseTest,
    ::testing::Values(
        DuringRaiseCase{"FirstRemovesThird", 0, 2, {"a1", "b1"}, {"a2", "b2"}},
        DuringRaiseCase{"SecondRemovesFirstAlreadyCalled", 1, 0, {"a1", "b1", "c1"}, {"b2", "c2"}},
        DuringRaiseCase{"SecondRemovesThird", 1, 2, {"a1", "b1"}, {"a2", "b2"}},
        DuringRaiseCase{"FirstAddsANewOne", 0, -1, {"a1", "b1", "c1"}, {"a2", "b2", "c2", "n2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SafeEventTest, ASubscriberMayRemoveItselfWhileCalled) {
    std::vector<std::string> calls;
    Subscriber a{"a", &calls}, c{"c", &calls};
    Event event;
    // Declared before it is assigned so that the lambda can refer to it by reference and remove
    // the very handler that was subscribed.
    Event::Handler self;
    self = Event::Handler([&](int v) {
        calls.push_back("b" + std::to_string(v));
        event -= self;
    });
    event += a.Handler();
    event += self;
    event += c.Handler();

    event.Invoke(1);
    event.Invoke(2);

    // The removal of b in the middle of the list must not make the raise skip its neighbour: "c1"
    // still follows "b1".
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
}

// Shows what happens to changes made while a clearing raise is under way. The new n is neither
// called with 1 nor lost in the clearing, so it is the one subscriber left and answers the next
// raise with "n2". The throwing b is called and logged as in a normal raise.
TEST_F(SafeEventTest, InvokeAndClearCallsEveryFormerSubscriberOnce) {
    std::vector<std::string> calls;
    Subscriber b{"b", &calls}, c{"c", &calls}, n{"n", &calls};
    Event event;
    event += Event::Handler([&](int v) {
        calls.push_back("x" + std::to_string(v));
        event += n.Handler();
        event -= c.Handler();  // a former subscriber still waiting: not called
    });
    event += b.Thrower();
    event += c.Handler();

    event.InvokeAndClear(1);

    EXPECT_EQ(calls, (std::vector<std::string>{"x1", "b!"}));
    EXPECT_EQ(event.Count(), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "SafeEvent runtime_error - boom"));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"n2"}));
}

TEST_F(SafeEventTest, ClearDropsEverySubscriberAlsoWhileRaised) {
    std::vector<std::string> calls;
    Subscriber a{"a", &calls}, c{"c", &calls};
    Event event;
    event += a.Handler();
    event += c.Handler();
    event.Clear();
    EXPECT_FALSE(event);
    event.Invoke(1);
    EXPECT_TRUE(calls.empty());

    event += a.Handler();
    event += Event::Handler([&](int v) {
        calls.push_back("b" + std::to_string(v));
        // Clearing from inside a raise also ends it for those waiting: c gets neither 2 nor 3. The
        // subscriptions made after the first Clear show that a cleared event can be used again.
        event.Clear();
    });
    event += c.Handler();
    event.Invoke(2);
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2"}));
    EXPECT_EQ(event.Count(), 0);
}

TEST_F(SafeEventTest, ASubscriberWhoseObjectIsGoneIsDroppedWithoutACall) {
    int calls = 0;
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    Event event;
    // The handler is tied to the owner's life, although the lambda itself makes no use of the
    // owner.
    event += Event::Handler::Bound(owner, [&](int) { ++calls; });
    event.Invoke(1);
    ASSERT_EQ(calls, 1);

    engine::Object::Destroy(owner);
    Frames(1);
    // The dead subscriber has left the count before any further raise looks at it.
    EXPECT_EQ(event.Count(), 0);
    event.Invoke(2);

    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace QLM
