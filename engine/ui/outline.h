#pragma once
// A coloured outline drawn around the graphic on the same object (a text's letters): copies of it
// offset by the effect distance in the four diagonal directions, beneath it.
#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace engine {

class Outline : public Behaviour {
public:
    void Reflect(FieldVisitor& f) override;

    const Color& EffectColor() const { return effect_color_; }
    void SetEffectColor(const Color& c) { effect_color_ = c; }
    Vector2 EffectDistance() const { return effect_distance_; }
    void SetEffectDistance(Vector2 d) { effect_distance_ = d; }
    // The outline's alpha is multiplied by the graphic's.
    bool UseGraphicAlpha() const { return use_graphic_alpha_; }
    void SetUseGraphicAlpha(bool on) { use_graphic_alpha_ = on; }

private:
    Color effect_color_{0, 0, 0, 0.5f};
    Vector2 effect_distance_{1, -1};
    bool use_graphic_alpha_ = true;
};

}  // namespace engine
