/*
 * Decides which renderers are drawn, in what order, and which count as visible. Build gathers the
 * drawable ones and sorts them, and its camera overload narrows that list with Sees.
 * UpdateVisibility applies the same Sees test against all enabled cameras, compares the result
 * with each renderer's flag, and remembers the seen ones in LastVisible for the next pass.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {

// Kept from one pass to the next, so it holds Refs: a renderer may be destroyed in between.
std::vector<Ref<Renderer>>& LastVisible() {
    static auto* list = new std::vector<Ref<Renderer>>();
    return *list;
}

void SortBackToFront(std::vector<Renderer*>& list) {
    // Stable: equal layer and order keep scene order.
    std::stable_sort(list.begin(), list.end(), [](const Renderer* a, const Renderer* b) {
        // Layer outranks order: layer 0 with order 5 is drawn before layer 1 with order 0.
        int la = a->SortingLayerValue(), lb = b->SortingLayerValue();
        if (la != lb) return la < lb;
        return a->SortingOrder() < b->SortingOrder();
    });
}

}  // namespace

std::vector<Renderer*> DrawList::Build() {
    std::vector<Renderer*> all = GameObject::FindObjectsOfType<Renderer>();
    std::erase_if(all, [](const Renderer* r) { return !r->IsDrawable(); });
    SortBackToFront(all);
    return all;
}

std::vector<Renderer*> DrawList::Build(const Camera& camera) {
    std::vector<Renderer*> all = Build();
    std::erase_if(all, [&](const Renderer* r) { return !Sees(camera, *r); });
    return all;
}

bool DrawList::Sees(const Camera& camera, const Renderer& renderer) {
    int layer = renderer.GetGameObject()->Layer();
    // Layer 3 tests mask bit 8. A layer outside 0 to 31 has no bit to test, so the mask does not
    // hide it.
    if (layer >= 0 && layer < 32 && (camera.CullingMask() & (1 << layer)) == 0) return false;
    Bounds b = renderer.GetBounds();
    Rect view = camera.WorldViewRect();
    Vector3 lo = b.Min(), hi = b.Max();
    // Overlap in x and y only, edges included; z and the clip planes play no part.
    return lo.x <= view.XMax() && hi.x >= view.XMin() && lo.y <= view.YMax() && hi.y >= view.YMin();
}

std::vector<Camera*> DrawList::Cameras() {
    std::vector<Camera*> cams = Camera::AllCameras();
    std::stable_sort(cams.begin(), cams.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cams;
}

void DrawList::UpdateVisibility() {
    std::vector<Camera*> cams = Camera::AllCameras();
    std::unordered_set<std::uint64_t> seen_now;
    auto key = [](const Object* o) { return (std::uint64_t{o->Id().index} << 32) | o->Id().generation; };
    // Messages may change the scene: decide first, then tell.
    std::vector<std::pair<Ref<Renderer>, bool>> changes;
    std::vector<Ref<Renderer>> now;
    for (Renderer* r : GameObject::FindObjectsOfType<Renderer>()) {
        bool seen = r->IsDrawable() && std::any_of(cams.begin(), cams.end(), [r](Camera* c) { return Sees(*c, *r); });
        if (seen) {
            now.emplace_back(r);
            seen_now.insert(key(r));
        }
        if (seen != r->IsVisible()) changes.emplace_back(r, seen);
    }
    // Renderers of objects deactivated since the last pass are no longer walked.
    for (auto& was : LastVisible()) {
        Renderer* r = was.Get();
        // Asking for an inactive object keeps out renderers that the loop above has already
        // judged, which would otherwise be queued twice.
        if (r && r->IsVisible() && !seen_now.count(key(r)) && !r->GetGameObject()->ActiveInHierarchy())
            changes.emplace_back(r, false);
    }
    // Stored before any message goes out, so code run by a message finds the list up to date.
    LastVisible() = std::move(now);
    for (auto& [ref, seen] : changes)
        if (Renderer* r = ref.Get()) r->UpdateVisibility(seen);
}

}  // namespace engine
