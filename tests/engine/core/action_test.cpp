/*
 * Checks when two Action values count as equal and what an action does once its target is gone.
 * Equality decides whether a listener can be found again for removal, and a dead action must turn
 * a call into nothing rather than reach freed memory.
 */
#include "engine/core/action.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/behaviour.h"
#include "support/engine_fixture.h"
#include "support/same_address.h"

using namespace engine;

namespace {
struct Counter : Behaviour {
    int hits = 0;
    void Hit() { ++hits; }
    void Other() {}
};
struct Target : Object {
    void Hit() {}
};
int g_free = 0;
void FreeHit() { ++g_free; }
}  // namespace

class ActionTest : public EngineTest {};

TEST_F(ActionTest, IdentityByTargetAndMethodOrByCopy) {
    GameObject* go = GameObject::Create("A");
    auto* c = go->AddComponent<Counter>();
    auto* d = go->AddComponent<Counter>();
    Action<> hit(c, &Counter::Hit);
    EXPECT_EQ(hit, Action<>(c, &Counter::Hit));
    EXPECT_FALSE(hit == Action<>(c, &Counter::Other));
    EXPECT_FALSE(hit == Action<>(d, &Counter::Hit));
    EXPECT_EQ(Action<>(&FreeHit), Action<>(&FreeHit));

    // A lambda has no target or method to compare, so a copy of the same action equals it, while a
    // second lambda written alike does not.
    Action<> lambda([] {});
    Action<> copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_FALSE(lambda == Action<>([] {}));
}

TEST_F(ActionTest, BoundToDestroyedObjectIsDeadAndSilent) {
    GameObject* go = GameObject::Create("A");
    auto* c = go->AddComponent<Counter>();
    int calls = 0;
    Action<> member(c, &Counter::Hit);
    // Bound() ties a plain lambda to the life of go, while the member action depends on the
    // component c, which goes when go is destroyed.
    Action<> bound = Action<>::Bound(go, [&calls] { ++calls; });
    member();
    bound();
    EXPECT_EQ(c->hits, 1);
    EXPECT_EQ(calls, 1);
    Object::DestroyImmediate(go);
    EXPECT_TRUE(member.IsDead());
    EXPECT_TRUE(bound.IsDead());
    EXPECT_FALSE(static_cast<bool>(member));
    member();  // must not touch freed memory
    bound();
    EXPECT_EQ(calls, 1);
    Action<> free_fn(&FreeHit);
    const int before = g_free;
    free_fn();
    EXPECT_EQ(g_free, before + 1);
    EXPECT_FALSE(free_fn.IsDead());
}

TEST_F(ActionTest, AnObjectMadeWhereAFreedOneLivedIsAnotherTarget) {
    auto* first = new Target();
    Action<> old_hit(first, &Target::Hit);
    // The second target sits at the first one's address, so comparing pointers alone would call
    // the two actions equal.
    Target* second = support::RemakeInPlace(first);
    Action<> new_hit(second, &Target::Hit);
    EXPECT_TRUE(old_hit.IsDead());
    EXPECT_FALSE(old_hit == new_hit) << "removing the new listener would remove the dead one, adding it would be refused";
    EXPECT_EQ(new_hit, Action<>(second, &Target::Hit));
    delete second;
}
