#pragma once
// The renderer a skeletal animation draws through. The skeleton runtime keeps its local bounds up
// to date; the drawing model only sorts it.
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    void Reflect(FieldVisitor& f) override { Renderer::Reflect(f); }

    // In the object's own space.
    const Bounds& LocalBounds() const { return local_bounds_; }
    void SetLocalBounds(const Bounds& bounds) { local_bounds_ = bounds; }
    Bounds GetBounds() const override;

private:
    Bounds local_bounds_;
};

}  // namespace engine
