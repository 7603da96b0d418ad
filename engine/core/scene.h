#pragma once
// A loaded scene: its name, build index and root objects in order. Once unloaded it is released
// after the reports about it (unloaded, active scene changed) have run, so keep a scene's Handle()
// past them, not the pointer: SceneManager::GetSceneByHandle finds none once it is released.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    const std::string& Name() const { return name_; }
    int Handle() const { return handle_; }
    int BuildIndex() const { return build_index_; }
    bool IsLoaded() const { return loaded_; }
    bool IsValid() const { return handle_ != 0; }
    const std::vector<GameObject*>& RootObjects() const { return roots_; }
    int RootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class Lifecycle;
    friend struct SceneManagerImpl;
    std::string name_;
    int handle_ = 0;
    int build_index_ = -1;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
