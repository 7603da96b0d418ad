#pragma once
// Finds the graphics of its canvas under a pointer: raycast targets whose rect holds the point,
// that face the viewer, and that no mask or canvas group above them rules out. Hits come in
// drawing order reversed: the element drawn last, on top, first.
#include "engine/ui/base_raycaster.h"

namespace engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public BaseRaycaster {
public:
    void Reflect(FieldVisitor& f) override;

    bool IgnoreReversedGraphics() const { return ignore_reversed_; }
    void SetIgnoreReversedGraphics(bool on) { ignore_reversed_ = on; }

    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
    int SortOrderPriority() const override;
    int RenderOrderPriority() const override;
    const void* RootKey() const override;
    Camera* EventCamera() const override;

    // Every drawn graphic of the root canvas in drawing order, with its depth.
    static void CollectGraphics(Canvas* root, std::vector<std::pair<Graphic*, int>>& out);

private:
    Canvas* GetCanvas() const;
    bool ignore_reversed_ = true;
};

}  // namespace engine
