#pragma once
// Scene layout helpers (bound in the scene): sprites lined up edge to edge, sprites stretched to
// the width of a background.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class MyExtentions : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override {
        f("currentSprite", currentSprite);
        f("sprites", sprites);
        f("resizeSprite", resizeSprite);
        f("_castleBg", _castleBg);
        f("_GradientBg", _GradientBg);
        f.Method("SetStartSprites", &MyExtentions::SetStartSprites);
        f.Method("ResizeSprite", &MyExtentions::ResizeSprite);
        f.Method("PrintPixelPerUnit", &MyExtentions::PrintPixelPerUnit);
    }

    // The first at local x 0, each further one touching the previous one's right edge.
    void SetStartSprites();
    // Each stretched to the background's width and moved to its x.
    void ResizeSprite();
    // Logs 200 − the sprite's pixels per unit × the current sprite's x scale.
    void PrintPixelPerUnit();

    engine::Ref<engine::SpriteRenderer> currentSprite;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    std::vector<engine::Ref<engine::SpriteRenderer>> resizeSprite;
    engine::Ref<engine::SpriteRenderer> _castleBg;
    engine::Ref<engine::SpriteRenderer> _GradientBg;
};

}  // namespace game
