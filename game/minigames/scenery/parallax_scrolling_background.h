#pragma once
// Tiled scenery layers that scroll along their own x axis (to the right for an unturned layer, to
// the left with a negative speed) at a common speed times each layer's ratio. Each layer gets a
// copy of itself one tile to its left on the first frame, and its world x wraps into [0, tile), so
// the two copies make an endless band. A layer with ratio 0 stands still; with parallax off every
// layer moves at the common speed.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"

namespace engine {
class Transform;
}

namespace game {

class ParallaxScrollingBackground : public engine::Behaviour {
public:
    struct PSBElement {
        engine::Ref<engine::Transform> layer;
        float tileSize = 0;    // world units after which the layer repeats
        float speedRatio = 0;  // 0 to 1, the layer's share of the common speed

        void Reflect(engine::FieldVisitor& f);
    };

    void Reflect(engine::FieldVisitor& f) override;
    void Start() override;
    void Update() override;

    std::vector<PSBElement>& Layers() { return layers; }

    bool parallaxAllowed = true;
    float scrollSpeed = 2;  // world units per second at ratio 1

private:
    std::vector<PSBElement> layers;
};

}  // namespace game
