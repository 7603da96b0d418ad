/*
 * Hands the two sorting fields to a visitor under their data names.
 */
#include "engine/anim/mesh_renderer.h"

#include "engine/data/reflect.h"

namespace engine {

void MeshRenderer::Reflect(FieldVisitor& f) {
    f("sortingLayerName", sorting_layer_name_);
    f("sortingOrder", sorting_order_);
}

}  // namespace engine
