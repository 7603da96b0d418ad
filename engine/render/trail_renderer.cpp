/*
 * Hands the trail's four settings to a field visitor, then the base renderer's own fields.
 */
#include "engine/render/trail_renderer.h"

#include "engine/data/reflect.h"

namespace engine {

void TrailRenderer::Reflect(FieldVisitor& f) {
    f("time", time);
    f("startWidth", startWidth);
    f("endWidth", endWidth);
    f("emitting", emitting);
    Renderer::Reflect(f);
}

}  // namespace engine
