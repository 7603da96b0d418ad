// The preload queue of the switcher.
#include <algorithm>
#include <vector>

#include "framework/scenes/load_resources.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/services/utils.h"

namespace QLM {

namespace {

// Built on the first call, so code that runs during static initialisation elsewhere still gets a
// constructed list.
std::list<SceneLoaderBase::LoadablePtr>& Queue() {
    static std::list<SceneLoaderBase::LoadablePtr> loaddable_list;
    return loaddable_list;
}

}  // namespace

const std::list<SceneLoaderBase::LoadablePtr>& SceneLoaderBase::Loadables() { return Queue(); }

void SceneLoaderBase::ClearLoadables() { Queue().clear(); }

void SceneLoaderBase::AddLoadable(const LoadablePtr& loadable) {
    // A loadable that is already done never enters the queue; one that finishes later stays listed
    // until it is removed or the whole queue is cleared.
    if (!loadable || loadable->isDone()) return;
    Queue().push_back(loadable);
}

void SceneLoaderBase::RemoveLoadable(const ILoadable* loadable) {
    // A finished loadable is left where it is: IsResourcesAreWaiting drops it once nothing
    // unfinished remains.
    if (!loadable || loadable->isDone()) return;
    RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
    if (identifier.empty()) return;
    // Taken out first, then disposed: a disposal that throws or touches the queue changes nothing here.
    std::vector<LoadablePtr> removed;
    // Takes out every entry with this identifier, copying each pointer first because the disposal
    // below still needs the object.
    Queue().remove_if([&](const LoadablePtr& l) {
        if (!l || l->identifier() != identifier) return false;
        removed.push_back(l);
        return true;
    });
    const std::string prefix = std::string(logTag) + "Loadable";
    for (const LoadablePtr& l : removed) Utils::TryCall(prefix, [&] { l->Dispose(); });
}

// This query also cleans up. With three entries of which two are done it returns true and keeps
// all three; once the third is done it empties the queue and returns false.
bool SceneLoaderBase::IsResourcesAreWaiting() {
    auto& queue = Queue();
    if (std::any_of(queue.begin(), queue.end(), [](const LoadablePtr& l) { return l && !l->isDone(); })) return true;
    queue.clear();
    return false;
}

std::shared_ptr<engine::Enumerator> SceneLoaderBase::LoadResourcesAction() {
    if (!IsResourcesAreWaiting()) {
        LogMessage("Not found waiting respurces for target scene");
        return nullptr;
    }
    return std::make_shared<LoadResources>();
}

}  // namespace QLM
