/*
 * Walks the loaded scenes from their root objects, either printing the tree depth first or finding
 * the first object that matches a path.
 */
#include "engine/data/hierarchy_dump.h"

#include <ostream>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"

namespace engine {

namespace {

// Built on first use, so a module may register an annotator during static initialisation, whatever
// the order of source files.
std::vector<HierarchyDump::Annotator>& Annotators() {
    static auto* annotators = new std::vector<HierarchyDump::Annotator>();  // outlives every static
    return *annotators;
}

void WriteObject(std::ostream& out, GameObject* go, int depth) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << go->Name() << (go->ActiveSelf() ? "" : " (inactive)");
    const auto& components = go->Components();  // the first is the transform
    // Starts at 1 to leave out the transform: two further components A and B print as " [A, B]",
    // and an object with none gets no brackets.
    for (size_t i = 1; i < components.size(); ++i) out << (i == 1 ? " [" : ", ") << components[i]->TypeName();
    if (components.size() > 1) out << "]";
    for (const auto& annotate : Annotators()) out << annotate(go);
    out << "\n";
    for (Transform* t : go->GetTransform()->Children()) WriteObject(out, t->GetGameObject(), depth + 1);
}

}  // namespace

void HierarchyDump::Write(std::ostream& out) {
    for (Scene* scene : SceneManager::LoadedScenes()) {
        out << "scene " << scene->Name() << (scene == SceneManager::GetActiveScene() ? " (active)" : "") << "\n";
        for (GameObject* root : scene->RootObjects()) WriteObject(out, root, 1);
    }
}

GameObject* HierarchyDump::FindAny(const std::string& path) {
    std::string root_name = path.substr(0, path.find('/'));
    for (Scene* scene : SceneManager::LoadedScenes())
        for (GameObject* root : scene->RootObjects()) {
            if (root->Name() != root_name) continue;
            if (root_name.size() == path.size()) return root;
            // The + 1 skips the slash, so "Shop/Seller" looks up "Seller" under Shop. If it isn't
            // there the search goes on, since another root may bear the same name.
            if (Transform* t = root->GetTransform()->Find(path.substr(root_name.size() + 1))) return t->GetGameObject();
        }
    return nullptr;
}

void HierarchyDump::AddAnnotator(Annotator annotator) { Annotators().push_back(std::move(annotator)); }

}  // namespace engine
