#pragma once
// The resource folder: assets loaded by path (without extension), cached, owned here.
// Templates are "<path>.prefab.json", text assets "<path>.txt|.json|.xml|.csv|.bytes"; other asset
// kinds (sprites, clips…) register a loader for their type.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class TextAsset : public Object {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

class Resources {
public:
    template <class T>
    static T* Load(const std::string& path) {
        return dynamic_cast<T*>(LoadAsset(typeid(T), path));
    }
    // Null when nothing of that type is at the path (no log: callers say what was missing).
    static Object* LoadAsset(std::type_index type, const std::string& path);

    // Every asset of the type directly in the folder, in name order.
    template <class T>
    static std::vector<T*> LoadAll(const std::string& folder) {
        std::vector<T*> out;
        for (Object* o : LoadAllAssets(typeid(T), folder))
            if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
        return out;
    }
    static std::vector<Object*> LoadAllAssets(std::type_index type, const std::string& folder);

    using Loader = std::function<std::unique_ptr<Object>(const std::string& path)>;
    // Names (paths relative to the resource folder) of the assets of a type in a folder.
    using Lister = std::function<std::vector<std::string>(const std::string& folder)>;
    static void RegisterLoader(std::type_index type, Loader loader, Lister lister = {});

    // The path an asset was loaded from; empty for anything else.
    static std::string PathOf(const Object* asset);
    static bool IsAsset(const Object* obj) { return !PathOf(obj).empty(); }

    // The resource folder and a file inside it.
    static std::string Root();
    static std::string FullPath(const std::string& relative);
    // The first existing file "<path><ext>" for the extensions; empty when none.
    static std::string FindFile(const std::string& path, const std::vector<std::string>& extensions);
    static bool ReadFile(const std::string& full_path, std::string& out);
    // Asset paths ("<folder>/<name>") of the files directly in the folder that end in one of the
    // extensions, in name order; for listers of registered asset kinds.
    static std::vector<std::string> ListFiles(const std::string& folder, const std::vector<std::string>& extensions);

    // Serves the resource at `path` from `file` (any folder) instead of the resource folder, for
    // every asset kind; an empty `file` removes the redirection. Scenario scripts use it.
    static void Redirect(const std::string& path, const std::string& file);

    // Frees every cached asset (tests).
    static void UnloadAll();
    // UnloadAll, and drops every redirection; the registered loaders stay.
    static void Reset();
};

}  // namespace engine
