/*
 * Records the callbacks that the engine makes into a behaviour and compares them, in order, with
 * an expected list. A Probe writes to one shared journal and can run an action from inside a
 * chosen callback, which lets a test create, destroy or switch off objects in the middle of a
 * frame. Frames() and Seconds() move the engine on, and Take() reads the journal and empties it,
 * so a check covers what happened since the last Take(). A Thrower raises exceptions instead, to
 * show that they stay inside their own callback.
 */
#include "engine/core/lifecycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;
// One list for the Probes of a test, so entries keep their order across objects. SetUp() clears
// it, since it outlives a single test.
Journal journal;

// HookName() uses these values as indexes into its table, so the two orders must match.
enum class Hook { None, Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy };

// Writes "<object>.<callback>" for every lifecycle call; runs `action` once, in the callback `at`.
class Probe : public Behaviour {
public:
    Probe() = default;
    // AddComponent() runs Awake before it returns, so an action for Awake has to come in through
    // the constructor; Act() would be too late.
    Probe(Hook at, std::function<void(Probe*)> action) : at_(at), action_(std::move(action)) {}
    void Act(Hook at, std::function<void(Probe*)> action) {
        at_ = at;
        action_ = std::move(action);
    }

    void Awake() override { Record("Awake", Hook::Awake); }
    void OnEnable() override { Record("OnEnable", Hook::OnEnable); }
    void Start() override { Record("Start", Hook::Start); }
    void Update() override { Record("Update", Hook::Update); }
    void LateUpdate() override { Record("LateUpdate", Hook::LateUpdate); }
    void OnDisable() override { Record("OnDisable", Hook::OnDisable); }
    void OnDestroy() override { Record("OnDestroy", Hook::OnDestroy); }

private:
    // The entry is written before the action runs, so callbacks set off by the action come after
    // it in the journal, as in host.Update, late.Awake.
    void Record(const char* what, Hook hook) {
        journal.push_back(GetGameObject()->Name() + "." + what);
        if (hook != at_ || !action_) return;
        // Disarmed first: the action can lead back into this Probe's callbacks, and it must not
        // run again.
        at_ = Hook::None;
        action_(this);
    }
    Hook at_ = Hook::None;
    std::function<void(Probe*)> action_;
};

Routine Tick(int* ticks) {
    for (;;) {
        // The wait comes before the count, so starting the routine adds no tick and a frame adds
        // one.
        co_await NextFrame();
        ++*ticks;
    }
}

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
    static Journal Take() { return std::exchange(journal, {}); }
    // The last `n` entries, after a frame whose updates do not matter to the test.
    static Journal TakeTail(size_t n) {
        // With fewer than n entries the whole journal comes back, so the iterator stays in range
        // and a failed check shows what there was.
        Journal all = Take();
        return all.size() < n ? all : Journal(all.end() - static_cast<long>(n), all.end());
    }
};

TEST_F(LifecycleTest, CallbacksRunInOrderOverAnObjectsLife) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Probe>();
    // Awake and OnEnable run inside AddComponent(), while Start waits for the first frame.
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));

    Frames(2);
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));

    go->SetActive(false);
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"})) << "Start runs once";

    Object::Destroy(go);
    EXPECT_TRUE(Take().empty()) << "destroy waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(TakeTail(2), (Journal{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateStartsNextFrame) {
    auto* host = GameObject::Create("host")->AddComponent<Probe>();
    Frames(1);
    Take();

    host->Act(Hook::Update, [](Probe*) { GameObject::Create("late")->AddComponent<Probe>(); });
    Frames(1);
    // The new object wakes at once, inside host.Update, but gets no Start, Update or LateUpdate in
    // this frame. In the next frame its Start comes before the first Update of either object.
    EXPECT_EQ(Take(), (Journal{"host.Update", "late.Awake", "late.OnEnable", "host.LateUpdate"}));
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"late.Start", "host.Update", "late.Update", "host.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWakesWhenItBecomesActive) {
    // An object counts as active only when it and its parents are switched on, so the child must
    // sleep and wake alike whichever of the two is switched.
    for (bool switch_parent : {false, true}) {
        SCOPED_TRACE(switch_parent ? "inactive parent" : "inactive self");
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("child");
        child->GetTransform()->SetParent(parent->GetTransform());
        GameObject* switched = switch_parent ? parent : child;

        switched->SetActive(false);
        child->AddComponent<Probe>();
        Frames(1);
        EXPECT_TRUE(Take().empty());

        switched->SetActive(true);
        EXPECT_EQ(Take(), (Journal{"child.Awake", "child.OnEnable"}));
        Frames(1);
        EXPECT_EQ(Take(), (Journal{"child.Start", "child.Update", "child.LateUpdate"}));

        switched->SetActive(false);
        EXPECT_EQ(Take(), (Journal{"child.OnDisable"}));
        // Destroying the parent takes the child with it, and the entries this writes are dropped
        // before the next pass.
        Object::DestroyImmediate(parent);
        Take();
    }
}

TEST_F(LifecycleTest, ActivatingParentLeavesInactiveChildAsleep) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->GetTransform()->SetParent(parent->GetTransform());
    parent->SetActive(false);
    child->SetActive(false);
    child->AddComponent<Probe>();

    parent->SetActive(true);
    Frames(1);
    // The child's own flag is still off, so waking the parent does not wake it.
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->ActiveInHierarchy());

    child->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child");
    child->AddComponent<Probe>();
    Take();

    // Moving under an inactive parent acts like switching the child off. It has woken before, so
    // the way back calls OnEnable without a second Awake.
    child->GetTransform()->SetParent(parent->GetTransform());
    EXPECT_EQ(Take(), (Journal{"child.OnDisable"}));
    child->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(Take(), (Journal{"child.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingInAwakeSuppressesOnEnable) {
    auto deactivate = [](Probe* p) { p->GetGameObject()->SetActive(false); };
    for (bool added_while_active : {true, false}) {
        SCOPED_TRACE(added_while_active ? "added to an active object" : "woken by activation");
        GameObject* go = GameObject::Create("a");
        if (!added_while_active) go->SetActive(false);
        // Awake runs here when the object is active, else in the SetActive(true) that follows. In
        // both cases the switch-off inside Awake must cancel the OnEnable that was due next.
        go->AddComponent<Probe>(Hook::Awake, deactivate);
        if (!added_while_active) go->SetActive(true);

        EXPECT_EQ(Take(), (Journal{"a.Awake"}));
        EXPECT_FALSE(go->ActiveSelf());
        Frames(1);
        EXPECT_TRUE(Take().empty());

        go->SetActive(true);
        EXPECT_EQ(Take(), (Journal{"a.OnEnable"})) << "Awake runs once";
        Frames(1);
        EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
        Object::DestroyImmediate(go);
        Take();
    }
}

TEST_F(LifecycleTest, DisabledBeforeFirstFrameStartsWhenEnabled) {
    auto* p = GameObject::Create("a")->AddComponent<Probe>();
    // OnEnable already ran in AddComponent(), so this gives OnDisable at once. Start stays owed
    // through the two frames and comes after the next OnEnable.
    p->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));

    p->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToTheEndOfTheFrame) {
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Probe>();
    Ref<GameObject> ref(victim);
    bool reachable_in_frame = false;
    GameObject::Create("killer")->AddComponent<Probe>(Hook::Update, [&](Probe*) {
        Object::Destroy(ref.Get());
        // Within the frame the object is marked but still there, so the Ref resolves; it turns
        // false once the object is gone.
        reachable_in_frame = ref && ref->IsDestroying();
    });
    Frames(1);

    EXPECT_TRUE(reachable_in_frame);
    EXPECT_FALSE(ref);
    EXPECT_EQ(TakeTail(3), (Journal{"killer.LateUpdate", "victim.OnDisable", "victim.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsScaledTime) {
    Ref<GameObject> ref(GameObject::Create("a"));
    Object::Destroy(ref.Get(), 0.5f);
    Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_TRUE(ref) << "a delay counts scaled time";

    Time::SetTimeScale(1);
    // 0.4 s falls short of the 0.5 s delay and 0.6 s passes it. While the delay runs, the object
    // is not yet marked as being destroyed.
    Seconds(0.4f);
    EXPECT_TRUE(ref);
    EXPECT_FALSE(ref->IsDestroying());
    Seconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAnObjectDestroysChildrenAndComponents) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    GameObject* grandchild = GameObject::Create("grandchild");
    child->GetTransform()->SetParent(parent->GetTransform());
    grandchild->GetTransform()->SetParent(child->GetTransform());
    std::vector<Ref<Object>> refs;
    for (GameObject* go : {parent, child, grandchild}) {
        refs.emplace_back(go);
        refs.emplace_back(go->AddComponent<Probe>());
        refs.emplace_back(go->GetTransform());
    }
    Frames(1);
    Take();

    Object::Destroy(parent);
    Frames(1);
    for (auto& ref : refs) EXPECT_FALSE(ref);
    // OnDisable goes through the whole tree from the parent down before the first OnDestroy, so an
    // OnDestroy finds the tree already disabled.
    EXPECT_EQ(TakeTail(6), (Journal{"parent.OnDisable", "child.OnDisable", "grandchild.OnDisable", "parent.OnDestroy",
                       "child.OnDestroy", "grandchild.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->RootCount(), 0);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("a");
    Ref<Probe> probe(go->AddComponent<Probe>());
    Take();

    Object::Destroy(probe.Get());
    // The transform is refused with a logged error and stays, while the Probe goes at the end of
    // the frame.
    Object::Destroy(go->GetTransform());
    Frames(1);
    EXPECT_FALSE(probe);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_NE(go->GetTransform(), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "Destroying the transform component is not permitted"));
    EXPECT_EQ(TakeTail(2), (Journal{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectThatNeverWokeGetsNoOnDestroy) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Probe>();
    Object::Destroy(go);
    Frames(1);
    // Without an Awake there is nothing to undo, so neither OnDisable nor OnDestroy is called.
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DisablingStopsUpdateButNotRoutinesDeactivatingStopsBoth) {
    GameObject* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    int ticks = 0;
    Coroutine routine = p->StartCoroutine(Tick(&ticks));
    Frames(1);
    Take();

    p->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(Take(), (Journal{"a.OnDisable"}));
    // One tick comes from the first frame and three from the frames with the Probe disabled.
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(routine.IsRunning());

    p->SetEnabled(true);
    go->SetActive(false);
    // The routine ends inside SetActive(false), without waiting for a frame.
    EXPECT_FALSE(routine.IsRunning());
    go->SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 4) << "a stopped routine does not come back with its object";
}

// Every call from the engine into a behaviour is guarded: the exception is logged, the frame goes on.
struct ThrowCase {
    Hook at;
    int logged_after_two_frames;
};

// Unlike a Probe's action, this throws at every call of the chosen hook, so in two frames Update
// and LateUpdate log two exceptions, and the callbacks that run once log one.
class Thrower : public Behaviour {
public:
    explicit Thrower(Hook at) : at_(at) {}
    void Awake() override { Maybe(Hook::Awake); }
    void OnEnable() override { Maybe(Hook::OnEnable); }
    void Start() override { Maybe(Hook::Start); }
    void Update() override { Maybe(Hook::Update); }
    void LateUpdate() override { Maybe(Hook::LateUpdate); }

private:
    void Maybe(Hook h) {
        if (h == at_) throw std::runtime_error("boom");
    }
    Hook at_;
};

class GuardedCallbackTest : public LifecycleTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(GuardedCallbackTest, ExceptionIsLoggedAndOthersRunOn) {
    // The throwing object stands between two Probes, so the check covers one created before it and
    // one created after.
    GameObject::Create("before")->AddComponent<Probe>();
    GameObject::Create("thrower")->AddComponent<Thrower>(GetParam().at);
    GameObject::Create("after")->AddComponent<Probe>();
    Frames(2);

    EXPECT_EQ(logs.Count(LogType::Exception), GetParam().logged_after_two_frames);
    EXPECT_TRUE(logs.Contains(LogType::Exception, "runtime_error: boom"));
    Journal seen = Take();
    for (const char* name : {"before.Update", "after.Update", "before.LateUpdate", "after.LateUpdate"})
        EXPECT_EQ(std::count(seen.begin(), seen.end(), name), 2) << name;
}

const char* HookName(Hook h) {
    static const char* const names[] = {"None",   "Awake",      "OnEnable",  "Start",
                                        "Update", "LateUpdate", "OnDisable", "OnDestroy"};
    return names[static_cast<int>(h)];
}
void PrintTo(const ThrowCase& c, std::ostream* os) { *os << "throw in " << HookName(c.at); }

// The last argument turns the hook into the suffix of the test name, which must be unique and may
// not hold spaces.
INSTANTIATE_TEST_SUITE_P(Callbacks, GuardedCallbackTest,
                         ::testing::Values(ThrowCase{Hook::Awake, 1}, ThrowCase{Hook::OnEnable, 1},
                                           ThrowCase{Hook::Start, 1}, ThrowCase{Hook::Update, 2},
                                           ThrowCase{Hook::LateUpdate, 2}),
                         [](const auto& info) { return std::string(HookName(info.param.at)); });

TEST_F(LifecycleTest, ExceptionOfAnyTypeIsLogged) {
    // An int carries no what() text, so the guard logs a fixed message instead.
    Lifecycle::Call([] { throw 42; });
    EXPECT_TRUE(logs.Contains(LogType::Exception, "Unknown exception in a callback"));
}

}  // namespace
}  // namespace engine
