/*
 * Calls SetAlignment from Awake or from Start and finds the camera for it. The two test opposite
 * values of `awakeApply`, so a flag left unchanged between them gives one call; a derived class
 * overriding either must call the base.
 */
#include "framework/ui/alignment_base.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "framework/ui/get_screen.h"

namespace QLM {

void AlignmentBase::Reflect(engine::FieldVisitor& f) {
    f("awakeApply", awakeApply);
    f("xOffset", xOffset);
    f("yOffset", yOffset);
    f.Method("SetAlignment", &AlignmentBase::SetAlignment);
}

void AlignmentBase::Awake() {
    if (awakeApply) SetAlignment();
}

void AlignmentBase::Start() {
    if (!awakeApply) SetAlignment();
}

engine::Camera* AlignmentBase::AlignmentCamera() const {
    engine::Camera* camera = GetScreen::FindCamera();
    if (!camera) engine::Debug::LogError(TypeName() + " on '" + GetGameObject()->Name() + "': no camera to align to");
    return camera;
}

}  // namespace QLM
