#pragma once
// Scene and template documents (JSON; the format is described in assets/README.md).
#include <string>
#include <vector>

#include "engine/data/reflect.h"

namespace engine {

class GameObject;

class SceneFile {
public:
    // Builds the document's root objects as template parts (no scene, no callbacks yet).
    // Unknown component types and unresolved references are logged and skipped.
    static bool Build(const Json& doc, std::vector<GameObject*>& roots, const std::string& source_name);
    static bool BuildFile(const std::string& full_path, std::vector<GameObject*>& roots);

    // Writes the hierarchy under `root` in the same format. References to objects inside it are
    // local ids; references to other live objects name the instance, to loaded assets their path.
    static Json Save(GameObject* root);

    // Makes the scene manager read the resources "scenes/<Name>" (".scene.json") and the build
    // list "scenes/build" (".json"), each from the resource folder or where Resources::Redirect
    // serves it from.
    static void InstallSceneSource();
    static bool LoadBuildList();
};

}  // namespace engine
