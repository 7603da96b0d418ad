/*
 * Finds assets by type and extensionless path, builds them with the loader registered for the
 * type, and keeps them in one process-wide cache that owns them. Load and LoadAll both end in
 * LoadAsset, which consults the cache first and runs a loader only on a miss. The built-in loaders
 * turn the path into a file through FindFile, where a redirection is tried before the resource
 * folder. Building a template can load further assets, so LoadAsset may be re-entered from inside
 * a loader. Callers get borrowed pointers, valid at most until UnloadAll.
 */
#include "engine/data/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/data/scene_file.h"
#include "engine/platform/application.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct Registered {
    Resources::Loader loader;
    Resources::Lister lister;
};

struct Cached {
    std::string path;
    std::unique_ptr<Object> asset;
};

struct State {
    std::map<std::type_index, Registered> loaders;
    // Keyed by type as well as path, so one path can hold two assets: intro.prefab.json and
    // intro.txt are both "intro".
    std::map<std::pair<std::type_index, std::string>, Cached> cache;
    std::map<std::string, std::string> redirects;
    bool defaults = false;
};

State& S() {
    // Allocated once and never deleted, so static destruction at exit does not tear down the maps
    // or the cached assets.
    static State* s = new State();
    return *s;
}

// The order decides which file wins: with intro.txt and intro.json both in the folder, FindFile
// returns intro.txt.
const std::vector<std::string> kTextExtensions = {".txt", ".json", ".xml", ".csv", ".bytes", ".html", ".htm", ".yaml"};

std::unique_ptr<Object> LoadTemplate(const std::string& path) {
    std::string file = Resources::FindFile(path, {".prefab.json"});
    if (file.empty()) return nullptr;
    std::vector<GameObject*> roots;
    if (!SceneFile::BuildFile(file, roots) || roots.empty()) {
        for (GameObject* r : roots) delete r;
        return nullptr;
    }
    for (size_t i = 1; i < roots.size(); ++i) delete roots[i];  // a template has one root
    return std::unique_ptr<Object>(roots.front());
}

std::unique_ptr<Object> LoadText(const std::string& path) {
    std::string file = Resources::FindFile(path, kTextExtensions);
    std::string text;
    if (file.empty() || !Resources::ReadFile(file, text)) return nullptr;
    auto asset = std::make_unique<TextAsset>(std::move(text));
    // The last path component becomes the name: "dialogs/intro" gives "intro".
    asset->SetName(fs::path(path).filename().string());
    return asset;
}

// Returns paths that can be loaded, not file names: in folder "ui", a.txt and a.json both give
// "ui/a", listed once. Subfolders are not entered, and a missing folder gives an empty list.
std::vector<std::string> ListWithExtensions(const std::string& folder, const std::vector<std::string>& extensions) {
    std::vector<std::string> out;
    fs::path dir = Resources::FullPath(folder);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().filename().string();
        for (auto& ext : extensions) {
            // Strictly longer, so a file called just ".txt", whose stem would be empty, is left
            // out.
            if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0) {
                std::string stem = name.substr(0, name.size() - ext.size());
                std::string rel = folder.empty() ? stem : folder + (folder.back() == '/' ? "" : "/") + stem;
                if (std::find(out.begin(), out.end(), rel) == out.end()) out.push_back(rel);
                break;
            }
        }
    }
    // Directory iteration has no defined order. The sort compares bytes, so "B" comes before "a".
    std::sort(out.begin(), out.end());
    return out;
}

void EnsureDefaults() {
    auto& s = S();
    if (s.defaults) return;
    s.defaults = true;
    s.loaders[typeid(GameObject)] = {LoadTemplate, [](const std::string& f) { return ListWithExtensions(f, {".prefab.json"}); }};
    s.loaders[typeid(TextAsset)] = {LoadText, [](const std::string& f) { return ListWithExtensions(f, kTextExtensions); }};
}

}  // namespace

void Resources::RegisterLoader(std::type_index type, Loader loader, Lister lister) {
    // The defaults must go in first, or a later EnsureDefaults would overwrite a custom loader for
    // GameObject or TextAsset.
    EnsureDefaults();
    S().loaders[type] = {std::move(loader), std::move(lister)};
}

Object* Resources::LoadAsset(std::type_index type, const std::string& path) {
    EnsureDefaults();
    auto& s = S();
    auto key = std::make_pair(type, path);
    if (auto it = s.cache.find(key); it != s.cache.end()) {
        if (Object::Resolve(it->second.asset->Id())) return it->second.asset.get();
        it->second.asset.release();  // destroyed from outside; its memory is gone already
        s.cache.erase(it);
    }
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) return nullptr;
    std::unique_ptr<Object> asset;
    // A failed load is not cached, whether the loader throws or returns null, so the next request
    // runs the loader again.
    try {
        asset = loader->second.loader(path);
    } catch (const std::exception& e) {
        Debug::LogError("Resources: loading '" + path + "' failed: " + e.what());
        return nullptr;
    }
    if (!asset) return nullptr;
    Object* raw = asset.get();
    s.cache[key] = {path, std::move(asset)};
    return raw;
}

// A type registered without a lister gives an empty list, though its assets still load by path. A
// listed path that fails to load is dropped.
std::vector<Object*> Resources::LoadAllAssets(std::type_index type, const std::string& folder) {
    EnsureDefaults();
    std::vector<Object*> out;
    auto loader = S().loaders.find(type);
    if (loader == S().loaders.end() || !loader->second.lister) return out;
    for (const std::string& path : loader->second.lister(folder))
        if (Object* o = LoadAsset(type, path)) out.push_back(o);
    return out;
}

// Scans the cache by address. Only the cached object itself matches, so a component or child of a
// template gives an empty path.
std::string Resources::PathOf(const Object* asset) {
    if (!asset) return {};
    for (auto& [key, cached] : S().cache)
        if (cached.asset.get() == asset) return cached.path;
    return {};
}

std::string Resources::Root() { return Application::DataPath(); }

std::string Resources::FullPath(const std::string& relative) { return (fs::path(Root()) / relative).string(); }

// Has to come before the first load of the path, because LoadAsset returns a cached asset without
// looking for its file again.
void Resources::Redirect(const std::string& path, const std::string& file) {
    if (file.empty())
        S().redirects.erase(path);
    else
        S().redirects[path] = file;
}

std::string Resources::FindFile(const std::string& path, const std::vector<std::string>& extensions) {
    std::error_code ec;
    if (auto it = S().redirects.find(path); it != S().redirects.end()) {
        // The redirected file stands in for every extension of the kind asked for.
        const std::string& file = it->second;
        // When the file has none of the wanted extensions or does not exist, the search falls
        // through to the resource folder. Redirecting "intro" to x.txt thus changes the text asset
        // but not the template.
        for (auto& ext : extensions)
            if (file.size() >= ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0 &&
                fs::is_regular_file(file, ec))
                return file;
    }
    for (auto& ext : extensions) {
        std::string full = FullPath(path + ext);
        if (fs::is_regular_file(full, ec)) return full;
    }
    return {};
}

// Replaces the contents of out; an empty file gives an empty string and true. If the file cannot
// be opened, out is left as it was.
bool Resources::ReadFile(const std::string& full_path, std::string& out) {
    std::ifstream in(full_path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

std::vector<std::string> Resources::ListFiles(const std::string& folder, const std::vector<std::string>& extensions) {
    return ListWithExtensions(folder, extensions);
}

void Resources::UnloadAll() {
    auto& s = S();
    // Moved to a local first, so an asset destructor that calls back into Resources finds an empty
    // cache, not one being torn down.
    auto cache = std::move(s.cache);
    s.cache.clear();
    for (auto& [key, cached] : cache) {
        if (!Object::Resolve(cached.asset->Id())) cached.asset.release();
    }
}

void Resources::Reset() {
    UnloadAll();
    S().redirects.clear();
}

}  // namespace engine
