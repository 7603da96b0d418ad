#pragma once
// Base of everything drawn in the world: the enabled switch, the sorting layer and the order in
// it, world bounds and visibility. What a renderer draws is its subclass's business; the draw list
// (draw_list.h) orders them all.
//
// Visibility is worked out once a frame, in the drawing phase: a renderer is visible while it is
// enabled, its object is active, and its bounds touch the view of an enabled camera. A change
// sends "OnBecameVisible" / "OnBecameInvisible" to the methods of that name in the object's
// components' reflected method tables.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/bounds.h"

namespace engine {

class Renderer : public Behaviour {
public:
    void Reflect(FieldVisitor& f) override;

    // --- sorting ---
    int SortingLayerID() const { return sorting_layer_id_; }
    // An unknown id is kept but draws as "Default".
    void SetSortingLayerID(int id) { sorting_layer_id_ = id; }
    // Empty for an unknown id.
    std::string SortingLayerName() const;
    // An unknown name selects "Default" (with a warning).
    void SetSortingLayerName(const std::string& name);
    int SortingOrder() const { return sorting_order_; }
    void SetSortingOrder(int order) { sorting_order_ = order; }
    // The layer's place in the drawing order.
    int SortingLayerValue() const;

    // --- extent and visibility ---
    // World-space box of what it draws; an empty box at the object's position when it draws nothing.
    virtual Bounds GetBounds() const;
    // Whether it has anything to draw (a sprite renderer without a sprite has not).
    virtual bool HasContent() const { return true; }
    // Enabled on an active object, with something to draw.
    bool IsDrawable() const;
    // Seen by a camera at the last drawing phase.
    bool IsVisible() const { return visible_; }

    // The drawing phase's bookkeeping (render module).
    void UpdateVisibility(bool visible);

protected:
    int sorting_layer_id_ = 0;
    int sorting_order_ = 0;

private:
    bool visible_ = false;
};

}  // namespace engine
