/*
 * Start gives each layer a child copy one tile to the left, and Update then moves just the layer,
 * with the copy carried along as its child. Wrapping the layer's world x by whole tiles puts the
 * copy's picture where the layer's was, so the jump doesn't show.
 */
#include "game/minigames/scenery/parallax_scrolling_background.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/instantiate.h"

namespace game {

void ParallaxScrollingBackground::PSBElement::Reflect(engine::FieldVisitor& f) {
    f("layer", layer);
    f("tileSize", tileSize);
    f("speedRatio", speedRatio);
}

void ParallaxScrollingBackground::Reflect(engine::FieldVisitor& f) {
    f("parallaxAllowed", parallaxAllowed);
    f("scrollSpeed", scrollSpeed);
    f("layers", layers);
}

void ParallaxScrollingBackground::Start() {
    for (PSBElement& element : layers) {
        // Overwrites the ratio once, here, so changing parallaxAllowed after Start has no effect
        // on the movement.
        if (!parallaxAllowed) element.speedRatio = 1;
        engine::Transform* layer = element.layer.Get();
        if (!layer) {
            engine::Debug::LogError("ParallaxScrollingBackground: a layer without its transform is left out");
            continue;
        }
        // Written as a negated comparison so that NaN is caught along with zero and negative
        // sizes.
        if (!(element.tileSize > 0))
            engine::Debug::LogError("ParallaxScrollingBackground: the layer \"" + layer->GetGameObject()->Name() +
                                    "\" has no tile size; it moves without wrapping");
        // The copy keeps the layer's own local values and covers the tile to its left.
        engine::GameObject* copy = engine::Instantiate(layer->GetGameObject(), layer, false);
        engine::Vector3 local = copy->GetTransform()->LocalPosition();
        local.x = -element.tileSize;
        copy->GetTransform()->SetLocalPosition(local);
    }
}

void ParallaxScrollingBackground::Update() {
    const float t = engine::Time::DeltaTime() * scrollSpeed;
    for (const PSBElement& element : layers) {
        engine::Transform* layer = element.layer.Get();
        // A ratio of zero, below zero or NaN leaves the layer still; the direction comes from the
        // sign of scrollSpeed.
        if (!layer || !(element.speedRatio > 0)) continue;
        layer->Translate({element.speedRatio * t, 0, 0}, engine::Space::Self);
        if (!(element.tileSize > 0)) continue;
        engine::Vector3 p = layer->Position();
        // floor rounds down for negative x too, so both directions wrap: with a tile of 10, x 23
        // becomes 23 - 20 = 3 and x -1 becomes -1 + 10 = 9.
        p.x -= element.tileSize * std::floor(p.x / element.tileSize);
        if (p.x >= element.tileSize) p.x = 0;  // a hair below 0 rounds up to the tile
        layer->SetPosition(p);
    }
}

}  // namespace game
