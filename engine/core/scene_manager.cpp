/*
 * Keeps the loaded scenes, their root objects and a queue of load and unload operations.
 * StepOperations advances the front operation stage by stage: a load first builds its objects,
 * then Activate replaces or adds to the loaded scenes, wakes the new roots and reports the load.
 * Scenes are owned by one list, and the loaded list and active pointer only refer into it, so an
 * unloaded scene lives on until the outermost ReportScope closes. Listeners and completion
 * callbacks run in the middle of these steps and may queue more work, so the lists they could
 * change are copied or moved out before being walked.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <map>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"

namespace engine {

namespace {

// Handle 0 means no scene and 1 is reserved for the survivors' scene, so ordinary scenes count up
// from 2.
constexpr int kDontDestroyHandle = 1;

// One queued request. A load passes through stage 0 (reading), 1 (building) and 2 (waiting to
// activate); an unload uses two steps. The op is shared with the caller, who may drop it without
// cancelling the request.
struct Operation {
    enum class Kind { Load, Unload } kind;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> op;
    int stage = 0;
    std::vector<GameObject*> built;  // template parts until activation
    int target = 0;                  // unload: the scene's handle (it may be gone by its turn)
    bool at_once = false;            // a synchronous load: built and activated in one step
};

// One registration; each Add function fills a single callback and leaves the others empty, so they
// are tested before each call.
struct Listener {
    int id;
    std::function<void(Scene*, Scene*)> active_changed;
    std::function<void(Scene*, LoadSceneMode)> loaded;
    std::function<void(Scene*)> unloaded;
};

struct State {
    std::vector<std::string> build_list;
    SceneSource source;
    // The loaded scenes, the survivors' scene, and unloaded ones until the reports about them end.
    std::vector<std::unique_ptr<Scene>> scenes;
    // Does not own its scenes and leaves out the survivors' scene.
    std::vector<Scene*> loaded;  // load order
    Scene* active = nullptr;
    Scene* dont_destroy = nullptr;
    int next_handle = kDontDestroyHandle + 1;
    std::vector<Operation> operations;
    std::vector<Listener> listeners;
    int next_listener = 1;
    int reporting = 0;  // depth of report scopes (a listener may load or unload at once)
};

// Allocated once and never freed, so scene calls made during static destruction still find it.
State& S() {
    static State* s = new State();
    return *s;
}

}  // namespace

struct SceneManagerImpl {
    // Unloaded scenes are released when the outermost scope ends, after every report about them:
    // the unload and active-scene listeners read the scene they hear of (the framework reads the
    // previous scene's name). What refers to a scene later keeps its handle, which then finds none.
    struct ReportScope {
        ReportScope() { ++S().reporting; }
        ~ReportScope() {
            // Scopes nest: a load made by a listener raises the depth from 1 to 2 and back to 1,
            // and nothing is released until the outer scope brings it to 0.
            if (--S().reporting == 0) ReleaseUnloaded();
        }
        ReportScope(const ReportScope&) = delete;
        ReportScope& operator=(const ReportScope&) = delete;
    };

    static void ReleaseUnloaded() {
        auto& s = S();
        std::erase_if(s.scenes, [&](const std::unique_ptr<Scene>& scene) {
            return !scene->loaded_ && scene.get() != s.dont_destroy;
        });
    }

    // Adds the scene to the owning list only; the caller puts it in the loaded list, which the
    // survivors' scene never enters.
    static Scene* NewScene(const std::string& name, int handle) {
        auto scene = std::make_unique<Scene>();
        scene->name_ = name;
        scene->handle_ = handle;
        scene->loaded_ = true;
        Scene* raw = scene.get();
        S().scenes.push_back(std::move(scene));
        return raw;
    }

    template <class F>
    static void Notify(F&& f) {
        // The copy also means that a listener removed during a round is still called in it, and
        // one added is first called in the next.
        auto listeners = S().listeners;  // listeners may remove themselves
        for (auto& l : listeners) Lifecycle::Call([&] { f(l); });
    }

    static void SetActiveInternal(Scene* next) { ChangeActive(S().active, next); }

    // Takes the previous scene as an argument because Activate clears the active pointer before
    // the old scenes are unloaded. The new value is set before the report, so listeners that ask
    // for the active scene get the new one.
    static void ChangeActive(Scene* previous, Scene* next) {
        S().active = next;
        if (previous == next) return;
        Notify([&](Listener& l) {
            if (l.active_changed) l.active_changed(previous, next);
        });
    }

    static void DestroySceneObjects(Scene* scene) {
        // Copy: destroying edits the list.
        auto roots = scene->roots_;
        for (GameObject* go : roots)
            if (Object::Resolve(go->Id())) Object::DestroyImmediate(go);
        scene->roots_.clear();
    }

    // Destroys the objects first, so unload listeners see a scene without roots. Callers must hold
    // a ReportScope: without one, a load made by a listener would close the outermost scope and
    // free this scene while it is still being reported.
    static void UnloadInternal(Scene* scene) {
        auto& s = S();
        DestroySceneObjects(scene);
        scene->loaded_ = false;
        s.loaded.erase(std::remove(s.loaded.begin(), s.loaded.end(), scene), s.loaded.end());
        if (s.active == scene) SetActiveInternal(s.loaded.empty() ? nullptr : s.loaded.front());
        Notify([&](Listener& l) {
            if (l.unloaded) l.unloaded(scene);
        });
    }

    // The scene leaves the loaded list now; its objects go with the frame's deferred destroys.
    static void UnloadDeferred(Scene* scene) {
        ReportScope reports;
        auto& s = S();
        auto roots = scene->roots_;
        scene->roots_.clear();
        scene->loaded_ = false;
        s.loaded.erase(std::remove(s.loaded.begin(), s.loaded.end(), scene), s.loaded.end());
        // Needs another loaded scene to fall back on; UnloadSceneImmediate refuses to unload the
        // last one.
        if (s.active == scene) SetActiveInternal(s.loaded.front());
        Notify([&](Listener& l) {
            if (l.unloaded) l.unloaded(scene);
        });
        for (GameObject* go : roots)
            if (Object::Resolve(go->Id())) Object::Destroy(go);
    }

    static void Activate(Operation& o) {
        ReportScope reports;
        auto& s = S();
        Scene* previous = s.active;
        if (o.mode == LoadSceneMode::Single) {
            // One change is reported, old to new, once the old scenes are gone; none in between.
            s.active = nullptr;
            // Copied because UnloadInternal erases from the loaded list.
            auto old = s.loaded;
            for (Scene* scene : old) UnloadInternal(scene);
        }
        Scene* scene = NewScene(o.name, s.next_handle++);
        scene->build_index_ = SceneManager::GetBuildIndex(o.name);
        s.loaded.push_back(scene);
        // The whole hierarchy gets its scene handle before anything is activated, so waking
        // objects can already look up their scene.
        for (GameObject* go : o.built) SceneManager::AddRoot(go, scene->handle_);
        if (o.mode == LoadSceneMode::Single || !s.active) {
            // For a single load the scene remembered at the top is reported, since the active
            // pointer is null by now. An additive load changes the active scene only when there
            // was none.
            ChangeActive(o.mode == LoadSceneMode::Single ? previous : s.active, scene);
            Time::MarkLevelLoaded();
        }
        // Copied because waking an object can add or remove roots. The loaded report comes after
        // this loop, when the new objects are already awake.
        auto roots = scene->roots_;
        for (GameObject* go : roots)
            if (Object::Resolve(go->Id())) Lifecycle::Activate(go);
        Notify([&](Listener& l) {
            if (l.loaded) l.loaded(scene, o.mode);
        });
    }

    // Advances one operation by one stage; true when it finished.
    static bool Advance(Operation& o) {
        AsyncOperation& op = *o.op;
        if (o.kind == Operation::Kind::Unload) {
            // The first step only shows progress; the unload itself happens on the next one.
            if (o.stage++ == 0) {
                op.progress_ = 0.5f;
                return false;
            }
            // The scene may have been unloaded since the request, for instance by a single load.
            // It is then not found by its handle, and the operation simply finishes.
            if (Scene* target = SceneManager::GetSceneByHandle(o.target); target && target->IsLoaded()) {
                ReportScope reports;
                UnloadInternal(target);
            }
            op.Finish();
            return true;
        }
        switch (o.stage) {
            case 0:  // reading
                op.progress_ = 0.3f;
                ++o.stage;
                return false;
            case 1:  // building
                if (!S().source.build || !S().source.build(o.name, o.built)) {
                    Debug::LogError("Scene '" + o.name + "' could not be read.");
                    // After a failed build the operation continues with no objects, so its scene
                    // is activated empty and the completion callbacks still run.
                    o.built.clear();
                }
                op.progress_ = 0.9f;
                ++o.stage;
                // An asynchronous load shows 0.9 for a step before it activates, as a real engine's
                // does: whoever polls the progress sees the scene nearly loaded before its objects
                // wake up.
                if (!o.at_once) return false;
                [[fallthrough]];
            default:  // held at 0.9 until activation is allowed
                if (!op.allow_activation_) return false;
                Activate(o);
                op.Finish();
                return true;
        }
    }
};

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation*)> f) {
    // On a finished operation the callback runs right away, since Finish will not come again.
    if (done_) {
        Lifecycle::Call([&] { f(this); });
        return;
    }
    completed_.push_back(std::move(f));
}

void AsyncOperation::Finish() {
    progress_ = 1;
    done_ = true;
    // The state is set and the list moved out before the calls, so a callback that registers
    // another one gets it run at once instead of changing the list being walked.
    auto callbacks = std::move(completed_);
    for (auto& f : callbacks) Lifecycle::Call([&] { f(this); });
}

void SceneManager::SetBuildList(std::vector<std::string> names) { S().build_list = std::move(names); }
const std::vector<std::string>& SceneManager::BuildList() { return S().build_list; }

int SceneManager::GetBuildIndex(const std::string& name) {
    auto& list = S().build_list;
    auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool SceneManager::CanLoad(const std::string& name) {
    if (GetBuildIndex(name) < 0) return false;
    // The build list is the first condition; without an exists function, being on the list is
    // enough.
    return !S().source.exists || S().source.exists(name);
}

void SceneManager::SetSource(SceneSource source) { S().source = std::move(source); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!CanLoad(name)) {
        Debug::LogError("Scene '" + name +
                        "' couldn't be loaded because it has not been added to the build settings or the AssetBundle "
                        "has not been loaded.");
        return nullptr;
    }
    Operation o{Operation::Kind::Load, name, mode, std::make_shared<AsyncOperation>(), 0, {}, 0};
    auto op = o.op;
    S().operations.push_back(std::move(o));
    return op;
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto op = LoadSceneAsync(name, mode);
    if (!op) return false;
    // Jump the queue to the building stage; the loop's scene step finishes it this frame.
    auto& ops = S().operations;
    // LoadSceneAsync has just added this operation at the back, so the last element is the one to
    // move.
    Operation o = std::move(ops.back());
    ops.pop_back();
    // Stage 1 skips the reading step, and at_once lets building run straight into activation
    // within the same call.
    o.stage = 1;
    o.at_once = true;
    ops.insert(ops.begin(), std::move(o));
    // Outside a frame the operations are stepped here instead of by the loop. Those queued behind
    // this load may advance as well.
    if (!Loop::InFrame()) StepOperations();
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Debug::LogError("Scene to unload is invalid: " + name);
        return nullptr;
    }
    if (SceneCount() <= 1) {
        Debug::LogError("Unloading the last loaded scene " + name + ", is not supported.");
        return nullptr;
    }
    // Keeps the handle rather than the pointer, because the scene may be released before this
    // operation has its turn.
    Operation o{Operation::Kind::Unload, name, LoadSceneMode::Single, std::make_shared<AsyncOperation>(), 0, {},
                scene->handle_};
    auto op = o.op;
    S().operations.push_back(std::move(o));
    return op;
}

bool SceneManager::UnloadSceneImmediate(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Debug::LogError("Scene to unload is invalid: " + name);
        return false;
    }
    if (SceneCount() <= 1) {
        Debug::LogError("Unloading the last loaded scene " + name + ", is not supported.");
        return false;
    }
    SceneManagerImpl::UnloadDeferred(scene);
    return true;
}

Scene* SceneManager::CreateScene(const std::string& name) {
    if (GetSceneByName(name)) {
        Debug::LogError("A scene named '" + name + "' is already loaded.");
        return nullptr;
    }
    Scene* scene = SceneManagerImpl::NewScene(name, S().next_handle++);
    S().loaded.push_back(scene);
    // Becomes active only when no scene is. Listeners for loaded scenes are not told about a
    // created one.
    if (!S().active) SceneManagerImpl::SetActiveInternal(scene);
    return scene;
}

bool SceneManager::ReloadActiveScene() {
    Scene* active = GetActiveScene();
    // This is a single load of the same name, so it fails when the active scene is not in the
    // build list, as with one made by CreateScene under another name.
    return active && LoadScene(active->Name());
}

Scene* SceneManager::GetActiveScene() { return S().active; }

bool SceneManager::SetActiveScene(Scene* scene) {
    auto& loaded = S().loaded;
    // The survivors' scene is not in the loaded list, so it cannot be made active.
    if (!scene || std::find(loaded.begin(), loaded.end(), scene) == loaded.end()) return false;
    SceneManagerImpl::SetActiveInternal(scene);
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    // When additive loads brought in the same name twice, the one loaded first is returned.
    for (Scene* s : S().loaded)
        if (s->name_ == name) return s;
    return nullptr;
}

Scene* SceneManager::GetSceneByHandle(int handle) {
    if (handle == 0) return nullptr;
    // Searches the owning list, so it also finds the survivors' scene, and an unloaded scene while
    // reports about it are running.
    for (auto& s : S().scenes)
        if (s->handle_ == handle) return s.get();
    return nullptr;
}

int SceneManager::SceneCount() { return static_cast<int>(S().loaded.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& l = S().loaded;
    return index >= 0 && index < static_cast<int>(l.size()) ? l[static_cast<size_t>(index)] : nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out = S().loaded;
    // The survivors' scene comes last and is not counted by SceneCount, so this list can be one
    // longer.
    if (S().dont_destroy) out.push_back(S().dont_destroy);
    return out;
}

Scene* SceneManager::DontDestroyOnLoadScene() {
    auto& s = S();
    if (!s.dont_destroy) s.dont_destroy = SceneManagerImpl::NewScene("DontDestroyOnLoad", kDontDestroyHandle);
    return s.dont_destroy;
}

int SceneManager::AddActiveSceneChanged(std::function<void(Scene*, Scene*)> f) {
    // All three kinds of listener share one list and one id counter, so RemoveListener needs
    // nothing but the id.
    S().listeners.push_back({S().next_listener, std::move(f), {}, {}});
    return S().next_listener++;
}

int SceneManager::AddSceneLoaded(std::function<void(Scene*, LoadSceneMode)> f) {
    S().listeners.push_back({S().next_listener, {}, std::move(f), {}});
    return S().next_listener++;
}

int SceneManager::AddSceneUnloaded(std::function<void(Scene*)> f) {
    S().listeners.push_back({S().next_listener, {}, {}, std::move(f)});
    return S().next_listener++;
}

void SceneManager::RemoveListener(int id) {
    auto& l = S().listeners;
    l.erase(std::remove_if(l.begin(), l.end(), [id](const Listener& x) { return x.id == id; }), l.end());
}

void SceneManager::StepOperations() {
    auto& ops = S().operations;
    // One operation at a time, in request order, one stage per frame; a load held back before
    // activation holds those behind it. Moved out first: callbacks may queue new operations.
    while (!ops.empty()) {
        Operation current = std::move(ops.front());
        ops.erase(ops.begin());
        // A finished operation lets the next one take a step in the same call: when an unload
        // ends, a load behind it goes to 0.3 at once. An unfinished one goes back to the front and
        // ends the walk.
        if (SceneManagerImpl::Advance(current)) continue;
        ops.insert(ops.begin(), std::move(current));
        break;
    }
}

// The operation being advanced is out of the queue, so a callback running inside it does not see
// it counted here.
bool SceneManager::HasPendingOperations() { return !S().operations.empty(); }

void SceneManager::Shutdown() {
    SceneManagerImpl::ReportScope release;
    auto& s = S();
    // Objects built but not yet activated belong to no scene, so they are deleted here. The
    // dropped operations do not finish, and their completion callbacks are not called.
    for (auto& o : s.operations)
        for (GameObject* go : o.built) delete go;
    s.operations.clear();
    auto loaded = LoadedScenes();
    for (Scene* scene : loaded) {
        SceneManagerImpl::DestroySceneObjects(scene);
        // The survivors' scene is emptied but stays loaded for later use; the others are released
        // when the scope above closes. No unload or active-scene reports are sent.
        if (scene != s.dont_destroy) scene->loaded_ = false;
    }
    s.loaded.clear();
    s.active = nullptr;
}

int SceneManager::KeptSceneCount() { return static_cast<int>(S().scenes.size()); }

void SceneManager::Reset() {
    Shutdown();
    auto& s = S();
    // Shutdown released the unloaded scenes; the survivors' scene, empty now, goes too.
    s.scenes.clear();
    s.dont_destroy = nullptr;
    s.build_list.clear();
    s.source = {};
    // The handle and listener counters are not set back, so a handle or id kept from before cannot
    // match a new scene or listener.
    s.listeners.clear();
}

void SceneManager::AddRootToActiveScene(GameObject* go) {
    if (!S().active) CreateScene("Untitled");
    AddRoot(go, S().active->handle_);
}

void SceneManager::AddRoot(GameObject* go, int scene_handle) {
    // Does not take the object out of its former scene's roots; when moving one, call RemoveRoot
    // first.
    SetSceneRecursive(go, scene_handle);
    if (Scene* scene = GetSceneByHandle(scene_handle)) {
        auto& roots = scene->roots_;
        if (std::find(roots.begin(), roots.end(), go) == roots.end()) roots.push_back(go);
    }
}

void SceneManager::RemoveRoot(GameObject* go) {
    // Finds the list through the object's own handle, so it must run before that handle is
    // changed.
    if (Scene* scene = GetSceneByHandle(go->scene_handle_)) {
        auto& roots = scene->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    }
}

int SceneManager::RootIndex(GameObject* go) {
    Scene* scene = GetSceneByHandle(go->scene_handle_);
    if (!scene) return 0;
    auto& roots = scene->roots_;
    // An object that is not a root gives the number of roots, one past the last index.
    return static_cast<int>(std::find(roots.begin(), roots.end(), go) - roots.begin());
}

void SceneManager::SetRootIndex(GameObject* go, int index) {
    Scene* scene = GetSceneByHandle(go->scene_handle_);
    if (!scene) return;
    auto& roots = scene->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    // Clamped after the removal, so the index refers to the list without the object: moving A to 2
    // in A, B, C gives B, C, A, and an index of 9 gives the same.
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, go);
}

void SceneManager::SetSceneRecursive(GameObject* go, int scene_handle) {
    go->scene_handle_ = scene_handle;
    for (Transform* t : go->GetTransform()->Children()) SetSceneRecursive(t->GetGameObject(), scene_handle);
}

void SceneManager::MoveToDontDestroyOnLoad(GameObject* go) {
    Scene* target = DontDestroyOnLoadScene();
    // Already there: returning early keeps its place among the roots.
    if (go->scene_handle_ == target->handle_) return;
    // Read before the move, so the decision to activate rests on what the object was; activation
    // then runs with the new scene already set.
    bool was_asset = go->IsAsset();
    RemoveRoot(go);
    AddRoot(go, target->handle_);
    if (was_asset) Lifecycle::Activate(go);
}

}  // namespace engine
