/*
 * Adapts cameras to the screen shape once, in Awake, through the classes of ClassifyAspect. The
 * first behaviour sets an orthographic size and, on four by three screens, also shifts and scales
 * the listed items; the second sets the main camera's field of view. An unclassified aspect leaves
 * the scene's own values in place.
 */
#include "game/navigation/camera_aspect_behaviour.h"

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "game/navigation/aspect.h"

namespace game {

void CameraAspectBehaviour::Awake() {
    engine::Camera* camera = camToResize.Get();
    if (!camera) {
        engine::Debug::LogError("CameraAspectBehaviour: no camera to resize on \"" + GetGameObject()->Name() + "\"");
        return;
    }
    engine::Debug::Log(AspectMessage(camera->Aspect()));
    switch (ClassifyAspect(camera->Aspect())) {
        case AspectClass::SixteenByNine: camera->SetOrthographicSize(cameraZoom16_9); break;
        case AspectClass::FourByThree:
            // Position and scale are changed independently, and the camera's zoom doesn't enter
            // into either.
            Reposition(toResize);
            Rescale(toResize);
            camera->SetOrthographicSize(cameraZoom4_3);
            break;
        case AspectClass::Wide: camera->SetOrthographicSize(kWideZoom); break;
        case AspectClass::Unchanged: break;
    }
}

void CameraAspectBehaviour::Reposition(const std::vector<engine::Ref<Resize>>& items) {
    for (const auto& ref : items) {
        Resize* item = ref.Get();
        if (!item) continue;
        engine::Vector3 p = item->GetTransform()->LocalPosition();
        // The offset is added to the current position, so a second pass over the same item would
        // shift it again; an item listed twice moves twice.
        item->GetTransform()->SetLocalPosition({p.x + item->xOffset, p.y + item->yOffset, p.z});
    }
}

void CameraAspectBehaviour::Rescale(const std::vector<engine::Ref<Resize>>& items) {
    for (const auto& ref : items) {
        Resize* item = ref.Get();
        if (!item) continue;
        engine::Vector3 s = item->GetTransform()->LocalScale();
        // Zero means that the axis keeps its scale, and other values replace it rather than
        // multiply: scaleX 1.2 with scaleY 0 turns (1, 1) into (1.2, 1).
        if (item->scaleX != 0) s.x = item->scaleX;
        if (item->scaleY != 0) s.y = item->scaleY;
        item->GetTransform()->SetLocalScale(s);
    }
}

void PerspectiveCameraResize::Awake() {
    engine::Camera* camera = engine::Camera::Main();
    // Unlike the behaviour above, a missing camera is passed over without a log entry.
    if (!camera) return;
    engine::Debug::Log(AspectMessage(camera->Aspect()));
    switch (ClassifyAspect(camera->Aspect())) {
        case AspectClass::SixteenByNine:
        case AspectClass::Wide: camera->SetFieldOfView(43); break;
        case AspectClass::FourByThree: camera->SetFieldOfView(60); break;
        case AspectClass::Unchanged: break;
    }
}

}  // namespace game
