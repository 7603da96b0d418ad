/*
 * Caches the step as a quaternion and multiplies it in on the right each frame, turning the object
 * about its own axes.
 */
#include "framework/ui/endless_rotation.h"

#include "engine/core/transform.h"
#include "engine/data/reflect.h"

namespace QLM {

void EndlessRotation::Reflect(engine::FieldVisitor& f) { f("current_speed", current_speed); }

// Writing `current_speed` directly after this has no effect on the rotation; SetSpeed refreshes
// both.
void EndlessRotation::Awake() { rotate_per_frame = engine::Quaternion::Euler(current_speed); }

void EndlessRotation::Update() { GetTransform()->SetLocalRotation(GetTransform()->LocalRotation() * rotate_per_frame); }

void EndlessRotation::SetSpeed(const engine::Vector3& speed) {
    current_speed = speed;
    rotate_per_frame = engine::Quaternion::Euler(speed);
}

}  // namespace QLM
