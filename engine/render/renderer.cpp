/*
 * Holds what renderers share: a sorting layer kept as an id, an order, a fallback box and the
 * visibility state. Names are translated to ids on the way in and back on the way out.
 */
#include "engine/render/renderer.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/render/sorting_layer.h"

namespace engine {

void Renderer::Reflect(FieldVisitor& f) {
    // Scene files give the layer by name or by id; the name wins when both are given.
    std::string name = SortingLayerName();
    f("sortingLayerName", name);
    f("sortingLayerID", sorting_layer_id_);
    // `name` starts as the current layer's name, so applying it when the data has none would
    // overwrite the id just read.
    if (f.GetMode() == FieldVisitor::Mode::Load && f.Data() && f.Data()->contains("sortingLayerName"))
        SetSortingLayerName(name);
    f("sortingOrder", sorting_order_);
}

std::string Renderer::SortingLayerName() const { return SortingLayer::IDToName(sorting_layer_id_); }

void Renderer::SetSortingLayerName(const std::string& name) {
    auto id = SortingLayer::FindID(name);
    if (!id) Debug::LogWarning("Renderer: there is no sorting layer named '" + name + "'; using \"Default\"");
    // An unknown name falls back to layer id 0.
    sorting_layer_id_ = id.value_or(0);
}

int Renderer::SortingLayerValue() const { return SortingLayer::GetLayerValueFromID(sorting_layer_id_); }

// A box of no size at the object's position, for renderers that do not override it.
Bounds Renderer::GetBounds() const { return Bounds(GetTransform()->Position(), Vector3::Zero); }

bool Renderer::IsDrawable() const { return IsActiveAndEnabled() && HasContent(); }

void Renderer::UpdateVisibility(bool visible) {
    // Messages go out only on a change, not every frame.
    if (visible == visible_) return;
    visible_ = visible;
    Reflection::SendMessage(GetGameObject(), visible ? "OnBecameVisible" : "OnBecameInvisible");
}

}  // namespace engine
