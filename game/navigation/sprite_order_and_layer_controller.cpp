/*
 * Measures the sorting orders of a sprite hierarchy in Awake, then moves the hierarchy by adding
 * one shift to its orders, which keeps the sprites' order among themselves. Each order setter
 * first updates the bookkeeping through its AndGetDelta method, then hands the returned shift to
 * the common walk. After the measuring, the range is tracked by arithmetic and not read back from
 * the renderers, so orders changed elsewhere need a RefreshDelta before the next move.
 */
#include "game/navigation/sprite_order_and_layer_controller.h"

#include <algorithm>
#include <climits>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/navigation/e_transform.h"

namespace game {

using engine::SpriteRenderer;
using engine::Transform;

void SpriteOrderAndLayerController::Awake() {
    RefreshDelta();
    // The orders found in the scene count as block `_layer`, whatever its number, so later shifts
    // depend only on the difference between layers.
    _currentLayer = _layer;
}

bool SpriteOrderAndLayerController::IsIgnored(const Transform* t) const {
    for (const auto& part : _ignoredParts)
        if (Transform* p = part.Get(); p && (t == p || t->IsChildOf(p))) return true;
    return false;
}

std::vector<SpriteRenderer*> SpriteOrderAndLayerController::Renderers(Transform* parent) const {
    std::vector<SpriteRenderer*> found;
    for (SpriteRenderer* r : parent->GetGameObject()->GetComponentsInChildren<SpriteRenderer>(true))
        if (!IsIgnored(r->GetTransform())) found.push_back(r);
    return found;
}

int SpriteOrderAndLayerController::GetTransformOrdersRange(Transform* parentTransform, int& min, int& max) {
    min = INT_MAX;
    max = INT_MIN;
    for (SpriteRenderer* r : Renderers(parentTransform)) {
        min = std::min(min, r->SortingOrder());
        max = std::max(max, r->SortingOrder());
    }
    // Without a renderer the two extremes are still crossed; setting both to 0 also keeps the
    // subtraction below from overflowing.
    if (min > max) min = max = 0;
    return max - min;
}

void SpriteOrderAndLayerController::RefreshDelta() {
    // The setters test this flag, so a hierarchy without renderers keeps its bookkeeping
    // unchanged.
    has_renderers_ = !Renderers(GetTransform()).empty();
    if (!has_renderers_)
        engine::Debug::LogError("SpriteOrderAndLayerController: \"" + GetGameObject()->Name() +
                                "\" has no sprite renderer outside its ignored parts; its orders stay as they are");
    _deltaOrders = GetTransformOrdersRange(GetTransform(), _currentMinSpriteOrder, _currentMaxSpriteOrder);
    _minSpriteOrder = _currentMinSpriteOrder;
    _maxSpriteOrder = _currentMaxSpriteOrder;
}

void SpriteOrderAndLayerController::Shift(int delta) {
    if (delta == 0) return;
    std::vector<Transform*> ignored;
    for (const auto& part : _ignoredParts)
        if (Transform* p = part.Get()) ignored.push_back(p);
    Extensions::ETransform::ChangeOrderRecursively(GetTransform(), delta, ignored);
}

int SpriteOrderAndLayerController::ChangeLayerAndGetDelta(int newLayer) {
    // Orders 10 to 14 give a width of 4: going from layer 1 to 3 shifts by 4 * 2 = 8, to 18 to 22,
    // and going back shifts by -8. A width of 0, as with a single renderer, gives no shift.
    const int delta = _deltaOrders * (newLayer - _currentLayer);
    _currentMinSpriteOrder += delta;
    _currentMaxSpriteOrder += delta;
    _currentLayer = newLayer;
    _layer = newLayer;
    _minSpriteOrder = _currentMinSpriteOrder;
    _maxSpriteOrder = _currentMaxSpriteOrder;
    return delta;
}

int SpriteOrderAndLayerController::ChangeMinOrderAndGetDelta(int newMinOrder) {
    // Both ends move alike, so the width stays: with 10 to 14, a new minimum of 20 returns 10 and
    // leaves 20 to 24. The layer number is not touched, so a later SetLayer counts from the new
    // place.
    const int delta = newMinOrder - _currentMinSpriteOrder;
    _currentMinSpriteOrder += delta;
    _currentMaxSpriteOrder += delta;
    _minSpriteOrder = _currentMinSpriteOrder;
    _maxSpriteOrder = _currentMaxSpriteOrder;
    return delta;
}

int SpriteOrderAndLayerController::ChangeMaxOrderAndGetDelta(int newMaxOrder) {
    // Measured from the upper end: with 10 to 14, a new maximum of 20 returns 6 and leaves 16 to
    // 20.
    const int delta = newMaxOrder - _currentMaxSpriteOrder;
    _currentMinSpriteOrder += delta;
    _currentMaxSpriteOrder += delta;
    _minSpriteOrder = _currentMinSpriteOrder;
    _maxSpriteOrder = _currentMaxSpriteOrder;
    return delta;
}

void SpriteOrderAndLayerController::SetLayer(int value) {
    if (!has_renderers_ || value == _currentLayer) return;
    // The bookkeeping and the shift belong together; whoever calls an AndGetDelta method directly
    // has to move the sprites by the returned value.
    Shift(ChangeLayerAndGetDelta(value));
}

void SpriteOrderAndLayerController::SetMinSpriteOrder(int value) {
    if (!has_renderers_ || value == _currentMinSpriteOrder) return;
    Shift(ChangeMinOrderAndGetDelta(value));
}

void SpriteOrderAndLayerController::SetMaxSpriteOrder(int value) {
    if (!has_renderers_ || value == _currentMaxSpriteOrder) return;
    Shift(ChangeMaxOrderAndGetDelta(value));
}

void SpriteOrderAndLayerController::SetEditorLayer(int value) {
    if (!has_renderers_ || value == _currentEditorLayer) return;
    ChangeEditorLayerRecoursevly(GetTransform(), value);
}

void SpriteOrderAndLayerController::ChangeEditorLayerRecoursevly(Transform* parentTransform, int newEditorLayer) {
    // The id is replaced, not shifted, so renderers that had different sorting layers end up in
    // the same one.
    for (SpriteRenderer* r : Renderers(parentTransform)) r->SetSortingLayerID(newEditorLayer);
    _currentEditorLayer = newEditorLayer;
    _editorLayer = newEditorLayer;
}

}  // namespace game
