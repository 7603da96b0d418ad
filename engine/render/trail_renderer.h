#pragma once
// A trail behind a moving object. Only its settings and sorting are modelled: it is not drawn
// yet, so it never enters the draw list.
#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    void Reflect(FieldVisitor& f) override;

    bool HasContent() const override { return false; }

    float time = 5.0f;  // seconds a point of the trail lives
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    bool emitting = true;
};

}  // namespace engine
