/*
 * Checks how Ref handles behave once the object they name is gone: they test as null, throw
 * NullReferenceException on use, and stay dead when a new object takes over the slot. The tests
 * create objects, destroy them and step the loop with the fixture's Frames, because
 * Object::Destroy lets the current frame finish first while DestroyImmediate needs no frame. The
 * last test covers conversions between handle types.
 */
#include "engine/core/object.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

struct Counter : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

// Keeps a handle across frames and uses it every Update, as game code does.
struct Follower : Behaviour {
    Ref<Transform> target;
    void Update() override { GetTransform()->SetPosition(target->Position()); }
};

using RefTest = EngineTest;

TEST_F(RefTest, RefToDestroyedObjectIsNullAndThrowsOnUse) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> object(go);
    Ref<Counter> component(go->AddComponent<Counter>());
    ASSERT_TRUE(object);
    ASSERT_EQ(component.Get(), go->GetComponent<Counter>());

    Object::Destroy(go);
    Frames(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_TRUE(object == nullptr);
    // WasSet tells a handle that lost its object from one that was never assigned; the two cases
    // carry different exception messages.
    EXPECT_TRUE(object.WasSet());
    EXPECT_FALSE(component);
    try {
        (void)component->updates;
        ADD_FAILURE() << "no exception";
    } catch (const NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "The referenced object has been destroyed but you are still trying to access it.");
    }

    Ref<GameObject> never;
    EXPECT_FALSE(never.WasSet());
    try {
        (void)never->Name();
        ADD_FAILURE() << "no exception";
    } catch (const NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "Object reference not set to an instance of an object.");
    }
}

TEST_F(RefTest, DeadRefInUpdateIsLoggedNotACrash) {
    GameObject* target = GameObject::Create("target");
    auto* follower = GameObject::Create("follower")->AddComponent<Follower>();
    // Set before any frame runs, since Follower's Update uses the handle without checking it.
    follower->target = target->GetTransform();
    auto* bystander = GameObject::Create("bystander")->AddComponent<Counter>();
    Frames(1);
    EXPECT_EQ(logs.Count(LogType::Exception), 0);

    Object::Destroy(target);
    Frames(3);
    EXPECT_EQ(logs.Count(LogType::Exception), 2) << "the frame of the destroy still sees the target";
    EXPECT_TRUE(logs.Contains(LogType::Exception, "NullReferenceException: The referenced object has been destroyed"));
    // One update before the destroy plus three after it: the exception from Follower must not keep
    // other behaviours from updating.
    EXPECT_EQ(bystander->updates, 4);
}

TEST_F(RefTest, ReusedSlotDoesNotResurrectAnOldRef) {
    GameObject* first = GameObject::Create("first");
    Ref<GameObject> old_object(first);
    Ref<Transform> old_transform(first->GetTransform());
    Object::DestroyImmediate(first);

    GameObject* second = GameObject::Create("second");
    ASSERT_EQ(second->Id().index, old_object.Id().index) << "the test needs the slot to be reused";
    // The index is shared but the whole id must differ, otherwise the old handle would resolve to
    // the second object.
    EXPECT_NE(second->Id(), old_object.Id());
    EXPECT_FALSE(old_object);
    EXPECT_FALSE(old_transform);
    EXPECT_FALSE(old_object == Ref<GameObject>(second));
    EXPECT_EQ(Object::Resolve(old_object.Id()), nullptr);
}

TEST_F(RefTest, ConversionsKeepIdentity) {
    auto* counter = GameObject::Create("a")->AddComponent<Counter>();
    Ref<Counter> typed(counter);
    Ref<Behaviour> base = typed;
    Ref<Component> component = base;

    EXPECT_TRUE(component == counter);
    EXPECT_EQ(component.As<Counter>().Get(), counter);
    // A cast to a type the object does not have gives a null handle, not a wrongly typed one.
    EXPECT_FALSE(component.As<Follower>());
    EXPECT_FALSE(component.As<Transform>());
    EXPECT_TRUE(Ref<Object>(counter->GetGameObject()).As<GameObject>());
}

}  // namespace
}  // namespace engine
