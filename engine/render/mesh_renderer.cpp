/*
 * Turns a renderer's local box into a world-space one by enclosing its eight transformed corners.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"

namespace engine {

Bounds MeshRenderer::GetBounds() const {
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    Vector3 lo = local_bounds_.Min(), hi = local_bounds_.Max();
    Bounds b(m.MultiplyPoint3x4(lo), Vector3::Zero);
    // The bits of i pick the corner, so 5 (binary 101) takes hi.x, lo.y, hi.z; corner 0 already
    // seeded the box.
    for (int i = 1; i < 8; ++i)
        b.Encapsulate(m.MultiplyPoint3x4({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    return b;
}

}  // namespace engine
