/*
 * Exposes the outline's colour, distance and alpha setting to a field visitor under fixed names.
 */
#include "engine/ui/outline.h"

#include "engine/data/reflect.h"

namespace engine {

void Outline::Reflect(FieldVisitor& f) {
    f("effectColor", effect_color_);
    f("effectDistance", effect_distance_);
    f("useGraphicAlpha", use_graphic_alpha_);
}

}  // namespace engine
