#pragma once
// A colour ramp over [0, 1]: colour keys and alpha keys blended linearly, held flat before the
// first key and after the last.
#include <vector>

#include "engine/core/color.h"

namespace engine {

class FieldVisitor;

struct GradientColorKey {
    Color color = Color::White;
    float time = 0;
    void Reflect(FieldVisitor& f);
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    void Reflect(FieldVisitor& f);
};

struct Gradient {
    std::vector<GradientColorKey> colorKeys{{Color::White, 0}, {Color::White, 1}};
    std::vector<GradientAlphaKey> alphaKeys{{1, 0}, {1, 1}};

    Color Evaluate(float time) const;
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    void Reflect(FieldVisitor& f);
};

}  // namespace engine
