#pragma once
// Loaded scenes, the build list and scene loading. Loads replace (single) or add to (additive) the
// loaded scenes; objects marked DontDestroyOnLoad live in a scene of their own and survive.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/scene.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// Where a scene's objects come from (the scene files of the data layer).
struct SceneSource {
    std::function<bool(const std::string& name)> exists;
    // Builds the scene's root objects as template parts (no callbacks yet); false on failure.
    std::function<bool(const std::string& name, std::vector<GameObject*>& roots)> build;
};

class SceneManager {
public:
    // The build list: scene names in build order.
    static void SetBuildList(std::vector<std::string> names);
    static const std::vector<std::string>& BuildList();
    static int SceneCountInBuildSettings() { return static_cast<int>(BuildList().size()); }
    static int GetBuildIndex(const std::string& name);
    // In the build list and its content can be read.
    static bool CanLoad(const std::string& name);
    static void SetSource(SceneSource source);

    // Loads within this frame's scene step (at once outside a frame). False when the scene cannot load.
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (with an error) when the scene cannot be loaded.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Null (with an error) when no such scene is loaded or it is the only one.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // Unloads within the call: the scene leaves the loaded scenes at once and, when it was the
    // active one, the first scene still loaded becomes active. Its objects are destroyed at the
    // end of the frame, so the callback that asked runs to its end (it must not rely on its scene
    // afterwards). False (with an error) when no such scene is loaded or it is the only one.
    static bool UnloadSceneImmediate(const std::string& name);
    static Scene* CreateScene(const std::string& name);
    static bool ReloadActiveScene();

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static Scene* GetSceneByHandle(int handle);
    // Loaded scenes, not counting the survivors' scene.
    static int SceneCount();
    static Scene* GetSceneAt(int index);
    // Every scene whose objects are live, the survivors' scene last.
    static std::vector<Scene*> LoadedScenes();
    static Scene* DontDestroyOnLoadScene();

    static int AddActiveSceneChanged(std::function<void(Scene* previous, Scene* next)> f);
    static int AddSceneLoaded(std::function<void(Scene*, LoadSceneMode)> f);
    static int AddSceneUnloaded(std::function<void(Scene*)> f);
    static void RemoveListener(int id);

    // The frame loop's scene step.
    static void StepOperations();
    static bool HasPendingOperations();
    // Destroys every object of every scene (quit, tests).
    static void Shutdown();
    // Shutdown, then releases every scene (the survivors' one too) and forgets the build list, the
    // scene source and the listeners (between tests).
    static void Reset();
    // Scenes the manager keeps: the loaded ones and the survivors' scene (and, while reports
    // about them run, the ones just unloaded).
    static int KeptSceneCount();

    // Bookkeeping for GameObject and Transform.
    static void AddRootToActiveScene(GameObject* go);
    static void AddRoot(GameObject* go, int scene_handle);
    static void RemoveRoot(GameObject* go);
    static int RootIndex(GameObject* go);
    static void SetRootIndex(GameObject* go, int index);
    static void SetSceneRecursive(GameObject* go, int scene_handle);
    static void MoveToDontDestroyOnLoad(GameObject* go);
};

}  // namespace engine
