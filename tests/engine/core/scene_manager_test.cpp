/*
 * Checks scene loading, unloading and activation against an in-memory SceneSource, together with
 * the reports sent to listeners. The fixture installs the build list and the source, then loads
 * Alpha, so each test begins with that scene active. Outside a frame LoadScene has finished when
 * it returns, while the async calls hand back an AsyncOperation that needs frames to complete.
 * Refs and scene handles show what was released, since a raw Scene pointer must not be read after
 * its scene is gone.
 */
#include "engine/core/scene_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

// Lives outside the fixture because Waker objects are made by the source's build callback, which
// has no access to the test.
int awakes = 0;

struct Waker : Behaviour {
    void Awake() override { ++awakes; }
};

// "Alpha" and "Beta" are in the build and have content; "Ghost" is in the build without content.
// Each scene holds "<Name>Root" (with a child and a Waker) and "<Name>Other".
SceneSource MemorySource() {
    SceneSource source;
    // Ghost is left out here although it is in the build list, which gives a scene that has an
    // index but cannot be loaded.
    source.exists = [](const std::string& name) { return name == "Alpha" || name == "Beta"; };
    source.build = [](const std::string& name, std::vector<GameObject*>& roots) {
        GameObject* root = GameObject::CreateAsset(name + "Root");
        root->AddComponent<Waker>();
        GameObject::CreateAsset(name + "Child")->GetTransform()->SetParent(root->GetTransform(), false);
        // The child is not listed as a root; it comes along through its parent.
        roots.push_back(root);
        roots.push_back(GameObject::CreateAsset(name + "Other"));
        return true;
    };
    return source;
}

// The operation is taken by value, so the coroutine's own copy keeps it alive while it waits.
Routine AwaitLoad(std::shared_ptr<AsyncOperation> op, int* resumed_frame) {
    co_await op;
    *resumed_frame = Time::FrameCount();
}

class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Zeroed before the load below, whose AlphaRoot brings it to 1. Tests count on from there.
        awakes = 0;
        // The list and the source must be in place before LoadScene, which needs both to find
        // Alpha.
        SceneManager::SetBuildList({"Alpha", "Beta", "Ghost"});
        SceneManager::SetSource(MemorySource());
        ASSERT_TRUE(SceneManager::LoadScene("Alpha"));
    }
    void TearDown() override {
        // The listeners refer to locals of a test body that has already returned, so they go
        // before the engine's teardown could cause another report.
        for (int id : listeners) SceneManager::RemoveListener(id);
        EngineTest::TearDown();
    }
    static std::string ActiveName() {
        Scene* s = SceneManager::GetActiveScene();
        return s ? s->Name() : "(none)";
    }
    // A behaviour that survives single loads, to run routines across them.
    static Behaviour* Survivor() {
        GameObject* go = GameObject::Create("Survivor");
        // Done while the object is still a root, as the call is refused for children.
        Object::DontDestroyOnLoad(go);
        return go->AddComponent<Behaviour>();
    }
    std::vector<int> listeners;
};

TEST_F(SceneManagerTest, AsyncLoadHoldsBelowOneUntilActivationIsAllowed) {
    Behaviour* survivor = Survivor();
    auto op = SceneManager::LoadSceneAsync("Beta");
    ASSERT_TRUE(op);
    // Held back before the first frame runs, so the load cannot activate on its own.
    op->SetAllowSceneActivation(false);
    int completed = 0, resumed_frame = -1;
    op->OnCompleted([&](AsyncOperation*) { ++completed; });
    survivor->StartCoroutine(AwaitLoad(op, &resumed_frame));

    // An unheld load needs three frames, so after five it is the hold that keeps it waiting, not
    // unfinished work.
    Frames(5);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(ActiveName(), "Alpha");
    EXPECT_EQ(GameObject::Find("BetaRoot"), nullptr);
    EXPECT_EQ(awakes, 1) << "the held scene's objects are not awake";
    EXPECT_EQ(completed, 0);

    op->SetAllowSceneActivation(true);
    // One frame is enough for activation: Beta becomes active, Alpha goes and the completion
    // callback fires. The waiting routine needs one frame more.
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1);
    EXPECT_EQ(ActiveName(), "Beta");
    EXPECT_NE(GameObject::Find("BetaRoot/BetaChild"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Alpha"), nullptr);
    EXPECT_EQ(awakes, 2);
    EXPECT_EQ(completed, 1);
    Frames(1);
    EXPECT_EQ(resumed_frame, Time::FrameCount()) << "a routine waiting on the load resumes the next frame";

    op->OnCompleted([&](AsyncOperation*) { ++completed; });
    EXPECT_EQ(completed, 2) << "a late listener is called at once";
}

TEST_F(SceneManagerTest, SingleLoadReplacesTheSceneButKeepsDontDestroyOnLoad) {
    Ref<GameObject> alpha_root(GameObject::Find("AlphaRoot"));
    ASSERT_TRUE(alpha_root);
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* kept_child = GameObject::Create("KeptChild");
    kept_child->GetTransform()->SetParent(keeper->GetTransform());
    Object::DontDestroyOnLoad(keeper);
    // The child is not a root, so this call only warns. The child survives because its parent was
    // moved.
    Object::DontDestroyOnLoad(kept_child);
    EXPECT_TRUE(logs.Contains(LogType::Warning, "DontDestroyOnLoad only works for root GameObjects"));
    Ref<GameObject> keeper_ref(keeper), child_ref(kept_child);

    ASSERT_TRUE(SceneManager::LoadScene("Beta"));
    EXPECT_FALSE(alpha_root);
    EXPECT_TRUE(keeper_ref);
    EXPECT_TRUE(child_ref);
    EXPECT_EQ(keeper->GetScene(), SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(kept_child->GetScene(), SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(GameObject::Find("Keeper/KeptChild"), kept_child);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(ActiveName(), "Beta");
    // Build indices count from 0 in the order of the build list, so Beta is 1.
    EXPECT_EQ(SceneManager::GetActiveScene()->BuildIndex(), 1);

    Ref<GameObject> beta_root(GameObject::Find("BetaRoot"));
    // A reload must build new objects: the old handle dies even though an object of the same name
    // is found again.
    ASSERT_TRUE(SceneManager::ReloadActiveScene());
    EXPECT_FALSE(beta_root);
    EXPECT_NE(GameObject::Find("BetaRoot"), nullptr);
    EXPECT_TRUE(keeper_ref);
}

TEST_F(SceneManagerTest, LoadDuringAFrameCompletesInThatFrame) {
    struct Loader : Behaviour {
        void Update() override {
            // The result is kept so that a successful load is requested once. Loader outlives the
            // switch and would otherwise load Beta again each frame.
            if (!asked) asked = SceneManager::LoadScene("Beta");
        }
        bool asked = false;
    };
    GameObject* go = GameObject::Create("Loader");
    Object::DontDestroyOnLoad(go);
    go->AddComponent<Loader>();
    Frames(1);
    EXPECT_EQ(ActiveName(), "Beta");
    EXPECT_NE(GameObject::Find("BetaRoot"), nullptr);
}

TEST_F(SceneManagerTest, MissingSceneReturnsNullWithAnError) {
    // Two ways to be missing: Nowhere is not in the build list, while Ghost is listed but the
    // source has no content for it. Both must fail alike.
    for (const char* name : {"Nowhere", "Ghost"}) {
        SCOPED_TRACE(name);
        logs.Clear();
        EXPECT_EQ(SceneManager::LoadSceneAsync(name), nullptr);
        EXPECT_FALSE(SceneManager::LoadScene(name));
        EXPECT_TRUE(logs.Contains(LogType::Error, std::string("Scene '") + name + "' couldn't be loaded"));
        EXPECT_FALSE(SceneManager::CanLoad(name));
        // Gives a wrongly queued load the chance to show itself before Alpha is checked.
        Frames(2);
        EXPECT_EQ(ActiveName(), "Alpha");
        EXPECT_NE(GameObject::Find("AlphaRoot"), nullptr);
    }
    EXPECT_EQ(SceneManager::GetBuildIndex("Nowhere"), -1);
    EXPECT_EQ(SceneManager::GetBuildIndex("Ghost"), 2);
}

TEST_F(SceneManagerTest, CreateSceneAndUnloadSceneAsync) {
    Scene* extra = SceneManager::CreateScene("Extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(ActiveName(), "Alpha") << "a created scene is not made active";
    EXPECT_EQ(SceneManager::CreateScene("Extra"), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "A scene named 'Extra' is already loaded."));

    // New objects go into the active scene, so this has to come before Create for InExtra to
    // belong to Extra.
    ASSERT_TRUE(SceneManager::SetActiveScene(extra));
    GameObject* go = GameObject::Create("InExtra");
    EXPECT_EQ(go->GetScene(), extra);
    Ref<GameObject> ref(go);

    // Read now, because the scene is released by the unload and the pointer cannot be used
    // afterwards.
    const int extra_handle = extra->Handle();
    auto op = SceneManager::UnloadSceneAsync("Extra");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->IsDone());
    Frames(2);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(ref);
    EXPECT_EQ(SceneManager::GetSceneByHandle(extra_handle), nullptr) << "an unloaded scene is released";
    EXPECT_EQ(SceneManager::GetSceneByName("Extra"), nullptr);
    EXPECT_EQ(ActiveName(), "Alpha") << "the active scene falls back to a loaded one";

    // Alpha is the only scene left, and the last one may not be unloaded. The refusal is a null
    // operation with an error.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Alpha"), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "Unloading the last loaded scene Alpha, is not supported."));
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Nope"), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "Scene to unload is invalid: Nope"));
}

// Unloads its own scene from its Update and looks around right after; it writes what it saw to
// the test, since it is gone with the frame.
struct SelfUnloader : Behaviour {
    // The defaults are the opposite of what the test expects, so an Update that did not run fails
    // the checks.
    struct Seen {
        bool unloaded = false, root_alive_after = true, self_alive = false;
        std::string active_after;
        int count_after = 0;
    };
    void Update() override {
        // Does nothing until the test has set seen, and acts a single time even if Update is
        // called again.
        if (done || !seen) return;
        done = true;
        seen->unloaded = SceneManager::UnloadSceneImmediate("Alpha");
        seen->active_after = SceneManager::GetActiveScene()->Name();
        seen->count_after = SceneManager::SceneCount();
        seen->root_alive_after = static_cast<bool>(Ref<GameObject>(GameObject::Find("AlphaRoot")));
        // Goes through the id, not a search by name, so it finds an object that has left the
        // loaded scenes but is not yet destroyed.
        seen->self_alive = Object::Resolve(GetGameObject()->Id()) != nullptr;
    }
    bool done = false;
    Seen* seen = nullptr;
};

TEST_F(SceneManagerTest, AnImmediateUnloadLeavesTheListAtOnceAndItsObjectsAtTheFrameEnd) {
    std::vector<std::string> unloaded;
    listeners.push_back(SceneManager::AddSceneUnloaded([&](Scene* scene) { unloaded.push_back(scene->Name()); }));
    // A second scene is needed, since the last loaded one cannot be unloaded. Creating it leaves
    // Alpha active, so Unloader below is placed in Alpha and goes down with it.
    ASSERT_NE(SceneManager::CreateScene("HiddenInfo"), nullptr);
    Ref<GameObject> root(GameObject::Find("AlphaRoot"));
    SelfUnloader::Seen seen;
    auto* unloader = GameObject::Create("Unloader")->AddComponent<SelfUnloader>();
    unloader->seen = &seen;
    Ref<SelfUnloader> ref(unloader);
    Frames(1);
    EXPECT_TRUE(seen.unloaded);
    EXPECT_EQ(seen.active_after, "HiddenInfo") << "the scene still loaded becomes active at once";
    EXPECT_EQ(seen.count_after, 1);
    EXPECT_FALSE(seen.root_alive_after) << "no longer found in the loaded scenes";
    EXPECT_TRUE(seen.self_alive) << "but alive until the frame ends";
    EXPECT_EQ(unloaded, std::vector<std::string>{"Alpha"});
    EXPECT_FALSE(root);
    EXPECT_FALSE(ref);
    GameObject* go = GameObject::Create("New");
    EXPECT_EQ(go->GetScene()->Name(), "HiddenInfo");

    // HiddenInfo is now the last scene and is refused; Alpha has already left the list, so its
    // name is no longer valid.
    EXPECT_FALSE(SceneManager::UnloadSceneImmediate("HiddenInfo"));
    EXPECT_TRUE(logs.Contains(LogType::Error, "Unloading the last loaded scene HiddenInfo, is not supported."));
    EXPECT_FALSE(SceneManager::UnloadSceneImmediate("Alpha"));
    EXPECT_TRUE(logs.Contains(LogType::Error, "Scene to unload is invalid: Alpha"));
}

TEST_F(SceneManagerTest, ActiveSceneChangeIsReportedOnceWithOldAndNew) {
    std::vector<std::pair<Scene*, Scene*>> changes;
    listeners.push_back(SceneManager::AddActiveSceneChanged([&](Scene* old, Scene* next) { changes.push_back({old, next}); }));
    Scene* alpha = SceneManager::GetActiveScene();

    ASSERT_TRUE(SceneManager::LoadScene("Beta"));
    Scene* beta = SceneManager::GetActiveScene();
    ASSERT_EQ(changes.size(), 1u) << "one notification per change";
    // Alpha has been released by now. Its pointer is only compared here, not read.
    EXPECT_EQ(changes[0], std::make_pair(alpha, beta));

    Scene* extra = SceneManager::CreateScene("Extra");
    EXPECT_EQ(changes.size(), 1u);
    SceneManager::SetActiveScene(extra);
    // Setting the scene that is already active must not send a second report, so the count stops
    // at 2.
    SceneManager::SetActiveScene(extra);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], std::make_pair(beta, extra));

    // Both Beta and Extra are loaded at this point, and the single load replaces the two together.
    auto op = SceneManager::LoadSceneAsync("Alpha");
    Frames(3);  // reading, building, activation
    ASSERT_TRUE(op->IsDone());
    ASSERT_EQ(changes.size(), 3u) << "a single load over two scenes still reports one change";
    EXPECT_EQ(changes[2].first, extra);
    EXPECT_EQ(changes[2].second->Name(), "Alpha");
}

TEST_F(SceneManagerTest, TheReportsAboutALeftSceneCanStillReadIt) {
    std::vector<std::string> heard;
    // The previous scene may be null, so it is tested before its name is read.
    listeners.push_back(SceneManager::AddActiveSceneChanged([&](Scene* previous, Scene* next) {
        heard.push_back("active " + (previous ? previous->Name() : "-") + " > " + next->Name());
    }));
    listeners.push_back(SceneManager::AddSceneUnloaded([&](Scene* scene) { heard.push_back("unloaded " + scene->Name()); }));
    // A listener that loads at once, inside the report: the outer reports still read their scenes.
    bool again = true;
    listeners.push_back(SceneManager::AddSceneLoaded([&](Scene* scene, LoadSceneMode) {
        if (scene->Name() == "Beta" && again) {
            // Cleared before the inner load, so the listener cannot start another one if Beta is
            // reported again.
            again = false;
            SceneManager::LoadScene("Alpha");
        }
        // Runs after the inner load has returned, when Beta is already unloaded. The scene must
        // therefore stay readable until the outer report ends, and "loaded Alpha" is recorded
        // before "loaded Beta".
        heard.push_back("loaded " + scene->Name());
    }));
    const int alpha = SceneManager::GetActiveScene()->Handle();

    ASSERT_TRUE(SceneManager::LoadScene("Beta"));
    EXPECT_EQ(heard, (std::vector<std::string>{"unloaded Alpha", "active Alpha > Beta", "unloaded Beta",
                                               "active Beta > Alpha", "loaded Alpha", "loaded Beta"}));
    EXPECT_EQ(SceneManager::GetSceneByHandle(alpha), nullptr);
    EXPECT_EQ(ActiveName(), "Alpha");
    // Once the outermost report is over, the scenes held for reading must be let go, leaving just
    // the loaded ones.
    EXPECT_EQ(SceneManager::KeptSceneCount(), static_cast<int>(SceneManager::LoadedScenes().size()));
}

TEST_F(SceneManagerTest, AnUnloadWhoseSceneWentFirstFindsNothingToDo) {
    ASSERT_NE(SceneManager::CreateScene("Extra"), nullptr);
    // Still pending when the next load removes its scene. The operation must complete all the
    // same, or a routine waiting on it would hang.
    auto op = SceneManager::UnloadSceneAsync("Extra");
    ASSERT_TRUE(op);
    ASSERT_TRUE(SceneManager::LoadScene("Beta"));  // ahead of the unload: Extra goes with Alpha
    Frames(2);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(ActiveName(), "Beta");
    EXPECT_EQ(SceneManager::SceneCount(), 1);
}

// Counts, not memory: the same under the sanitizers.
TEST_F(SceneManagerTest, ThousandsOfSwitchesKeepOnlyTheLoadedScenes) {
    // Adds the separate scene for surviving objects, which KeptSceneCount includes and SceneCount
    // does not.
    Survivor();
    const int first = SceneManager::GetActiveScene()->Handle();
    // Even passes go from Alpha to Beta and odd ones back, so each pass starts from the scene it
    // expects, and the last, 4999, ends in Alpha.
    for (int i = 0; i < 5000; ++i) {
        if (i % 2 == 0) {
            ASSERT_TRUE(SceneManager::LoadScene("Beta"));
        } else {
            // The way through an empty scene: made, the old one unloaded, then the next loaded.
            ASSERT_NE(SceneManager::CreateScene("Empty"), nullptr);
            ASSERT_TRUE(SceneManager::UnloadSceneAsync("Beta"));
            // Lets the unload finish. The load that follows replaces Empty, which frees the name
            // for the next odd pass.
            Frames(2);
            ASSERT_TRUE(SceneManager::LoadScene("Alpha"));
        }
    }
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::KeptSceneCount(), 2) << "the loaded scene and the survivors' scene";
    EXPECT_EQ(SceneManager::GetSceneByHandle(first), nullptr);
    EXPECT_NE(GameObject::Find("Survivor"), nullptr);
}

}  // namespace
}  // namespace engine
