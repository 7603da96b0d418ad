#pragma once
// Adapts the camera of its object once, when created, to the screen's aspect ratio: the first
// entry of `aspects` (in table order) that the screen ratio reaches decides the fit, from keeping
// the camera's height (type 0) to keeping the default view's width (type 2). Then the component
// removes itself; on a screen of exactly the default ratio it stays and does nothing.
#include <vector>

#include "engine/core/behaviour.h"

namespace QLM {

class SmartAspectRatio : public engine::Behaviour {
public:
    struct Aspect {
        int x = 0;
        int y = 0;
        float type = 0;  // 0 keeps the height, 2 the default width, 1 lies half-way
        void Reflect(engine::FieldVisitor& f);
    };

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;

    // size × defaultAspect / ((defaultAspect − aspect) × (1 − fraction × 0.5) + aspect)
    static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

    int defaultAspectX = 16;
    int defaultAspectY = 9;
    std::vector<Aspect> aspects = {{13, 6, 1}, {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                   {17, 10, 2}, {16, 10, 2}, {3, 2, 1}, {4, 3, 1}};
};

}  // namespace QLM
