/*
 * Finds the graphics of one canvas under the pointer. Raycast numbers all graphics under the root
 * canvas in drawing order, keeps those that belong to this canvas and pass the hit tests, and
 * appends them topmost first. The priority, camera and root key methods feed the event system's
 * ordering between raycasters.
 */
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

void GraphicRaycaster::Reflect(FieldVisitor& f) { f("ignoreReversedGraphics", ignore_reversed_); }

Canvas* GraphicRaycaster::GetCanvas() const {
    auto* c = GetComponent<Canvas>();
    // A disabled canvas counts as none: Raycast then adds no hits, and the priorities fall to
    // INT_MIN.
    return c && c->IsActiveAndEnabled() ? c : nullptr;
}

int GraphicRaycaster::SortOrderPriority() const {
    Canvas* c = GetCanvas();
    return c && c->RootCanvas()->GetRenderMode() == RenderMode::ScreenSpaceOverlay ? c->SortingCanvas()->SortingOrder() : INT_MIN;
}

int GraphicRaycaster::RenderOrderPriority() const {
    Canvas* c = GetCanvas();
    return c && c->RootCanvas()->GetRenderMode() == RenderMode::ScreenSpaceOverlay ? c->RootCanvas()->RenderOrder() : INT_MIN;
}

Camera* GraphicRaycaster::EventCamera() const {
    Canvas* c = GetCanvas();
    return c ? c->EventCamera() : nullptr;
}

const void* GraphicRaycaster::RootKey() const {
    Canvas* c = GetCanvas();
    // Without a canvas the raycaster itself is the key, so it matches no other raycaster's.
    return c ? static_cast<const void*>(c->RootCanvas()) : this;
}

// Walks parents before children and siblings in order, so later graphics get higher depths: a
// panel 0, its label 1, the next sibling 2. Inactive branches and disabled graphics use up no
// number.
void GraphicRaycaster::CollectGraphics(Canvas* root, std::vector<std::pair<Graphic*, int>>& out) {
    int depth = 0;
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
        if (!go->ActiveSelf()) return;
        for (auto* g : go->GetComponents<Graphic>())
            if (g->Enabled()) out.emplace_back(g, depth++);
        for (Transform* t : go->GetTransform()->Children()) walk(t->GetGameObject());
    };
    if (root && root->GetGameObject()->ActiveInHierarchy()) walk(root->GetGameObject());
}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (!canvas) return;
    std::vector<std::pair<Graphic*, int>> graphics;
    // Numbering starts at the root even for a nested canvas, so depths from raycasters under the
    // same root can be compared.
    CollectGraphics(canvas->RootCanvas(), graphics);
    Canvas* sorting = canvas->SortingCanvas();
    Camera* camera = canvas->EventCamera();
    std::vector<RaycastResult> hits;
    for (auto& [g, depth] : graphics) {
        // Graphics of a nested canvas are walked for their depth but left out here.
        if (!g->RaycastTarget() || Canvas::FindFor(g->GetGameObject()) != canvas) continue;
        RectTransform* rect = g->GetRectTransform();
        if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(rect, data.position, g->RaycastPadding())) continue;
        Vector3 view = camera ? camera->GetTransform()->Forward() : Vector3::Forward;
        // Zero counts as reversed too, so a rect seen exactly edge-on is not hit.
        if (ignore_reversed_ && Vector3::Dot(rect->Forward(), view) <= 0) continue;
        if (!g->Raycast(data.position)) continue;
        RaycastResult r;
        RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, data.position, r.worldPosition);
        if (camera) {
            // Nothing behind the camera or past its far plane.
            r.distance = Vector3::Dot(r.worldPosition - camera->GetTransform()->Position(), view);
            if (r.distance < 0 || r.distance > camera->FarClipPlane()) continue;
        }
        r.gameObject = g->GetGameObject();
        r.module = this;
        r.depth = depth;
        r.sortingLayer = SortingLayer::GetLayerValueFromID(sorting->SortingLayerID());
        r.sortingOrder = sorting->SortingOrder();
        r.screenPosition = data.position;
        hits.push_back(std::move(r));
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    // Appends, because the list is shared: RaycastAll clears it once and then passes it to each
    // raycaster.
    for (auto& h : hits) results.push_back(std::move(h));
}

}  // namespace engine
