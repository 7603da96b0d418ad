#pragma once
// Layered scenery that scrolls to the left: every layer moves its pictures at the layer's own
// speed, and a picture that has left the screen (by the layer's offset beyond the left edge) goes
// to the right end of its layer, so a short row of pictures makes an endless band. It stands
// still until started; what starts, stops and lays it out is scene data.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class ParallaxBackground : public engine::Behaviour {
public:
    struct BgLayer {
        std::vector<engine::Ref<engine::SpriteRenderer>> _layerParts;
        float _layerSpeed = 0;  // world units per second, to the left
        float _bgOffset = 0;    // how far past the left edge a picture's right edge goes before it wraps

        void Reflect(engine::FieldVisitor& f);
        // The pictures edge to edge from local x 0 to the right, in a new random order.
        void SetLayerStartPos();
        void UpdateLayer();
        // The first picture, in list order, at the largest world x.
        static engine::SpriteRenderer* GetRightestPart(const std::vector<engine::Ref<engine::SpriteRenderer>>& parts);
    };

    void Reflect(engine::FieldVisitor& f) override;
    void Update() override;

    void StartMovingBackground() { _canMoving = true; }
    void StopMovingBackground() { _canMoving = false; }
    void SetLayersStartPos();

    std::vector<BgLayer>& Layers() { return _backgroundLayers; }
    bool CanMoving() const { return _canMoving; }

private:
    std::vector<BgLayer> _backgroundLayers;
    bool _canMoving = false;
};

}  // namespace game
