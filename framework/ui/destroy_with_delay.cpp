/*
 * The whole wait is left to the engine's delayed destroy, with `seconds` read at the moment
 * OnStart is called.
 */
#include "framework/ui/destroy_with_delay.h"

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"

namespace QLM {

void DestroyWithDelay::Reflect(engine::FieldVisitor& f) {
    f("seconds", seconds);
    f.Method("OnStart", &DestroyWithDelay::OnStart);
}

void DestroyWithDelay::OnStart() { engine::Object::Destroy(GetGameObject(), seconds); }

}  // namespace QLM
