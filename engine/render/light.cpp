/*
 * Lists a light's settings for the field visitor, each under its own name.
 */
#include "engine/render/light.h"

#include "engine/data/reflect.h"

namespace engine {

void Light::Reflect(FieldVisitor& f) {
    f("type", type);
    f("color", color);
    f("intensity", intensity);
    f("range", range);
    f("spotAngle", spotAngle);
}

}  // namespace engine
