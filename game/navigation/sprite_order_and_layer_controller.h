#pragma once
// Moves a sprite hierarchy between blocks of sorting orders and between sorting layers. A block is
// as wide as the hierarchy's order range when the component is created (highest minus lowest), so
// block k's highest order equals block k + 1's lowest. Setting a property applies it at once.
// Parts listed in `_ignoredParts` (each with everything below it) keep their orders and layer.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class SpriteOrderAndLayerController : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override {
        f("_layer", _layer);
        f("_minSpriteOrder", _minSpriteOrder);
        f("_maxSpriteOrder", _maxSpriteOrder);
        f("_editorLayer", _editorLayer);
        f("_ignoredParts", _ignoredParts);
        f.Method("SetLayer", &SpriteOrderAndLayerController::SetLayer);
        f.Method("SetEditorLayer", &SpriteOrderAndLayerController::SetEditorLayer);
    }
    void Awake() override;

    // --- properties ---
    int layer() const { return _layer; }
    void SetLayer(int value);
    int minSpriteOrder() const { return _minSpriteOrder; }
    void SetMinSpriteOrder(int value);
    int maxSpriteOrder() const { return _maxSpriteOrder; }
    void SetMaxSpriteOrder(int value);
    int editorLayer() const { return _editorLayer; }
    void SetEditorLayer(int value);
    std::vector<engine::Ref<engine::Transform>>& ignoredParts() { return _ignoredParts; }
    int deltaOrders() const { return _deltaOrders; }
    void SetDeltaOrders(int value) { _deltaOrders = value; }

    // --- bookkeeping without shifting; each returns the shift it accounts for ---
    int ChangeLayerAndGetDelta(int newLayer);
    int ChangeMinOrderAndGetDelta(int newMinOrder);
    int ChangeMaxOrderAndGetDelta(int newMaxOrder);

    // The lowest and highest order of the renderers outside the ignored parts; their difference.
    int GetTransformOrdersRange(engine::Transform* parentTransform, int& min, int& max);
    // Every renderer outside the ignored parts, at any depth, gets the sorting layer id.
    void ChangeEditorLayerRecoursevly(engine::Transform* parentTransform, int newEditorLayer);
    // Takes `_layer` as the block the orders are in now, without shifting.
    void LoadCurrentLayer() { _currentLayer = _layer; }
    // Takes the current range and block width from the renderers.
    void RefreshDelta();

private:
    std::vector<engine::SpriteRenderer*> Renderers(engine::Transform* parent) const;
    bool IsIgnored(const engine::Transform* t) const;
    void Shift(int delta);

    int _layer = 0;
    int _minSpriteOrder = 0;
    int _maxSpriteOrder = 0;
    int _editorLayer = 0;
    std::vector<engine::Ref<engine::Transform>> _ignoredParts;

    int _currentLayer = 0;
    int _currentMinSpriteOrder = 0;
    int _currentMaxSpriteOrder = 0;
    int _currentEditorLayer = 0;
    int _deltaOrders = 0;
    bool has_renderers_ = false;
};

}  // namespace game
