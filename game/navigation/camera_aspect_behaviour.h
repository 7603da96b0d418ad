#pragma once
// Fits an orthographic camera to the screen's shape when the scene object is created: a zoom per
// aspect class, and on 4:3 screens the offsets and scales of the listed objects.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/render/camera.h"

namespace game {

// An object adjusted on 4:3 screens; a scale of 0 leaves that component as it is.
class Resize : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override {
        f("yOffset", yOffset);
        f("xOffset", xOffset);
        f("scaleX", scaleX);
        f("scaleY", scaleY);
    }
    float yOffset = 0;
    float xOffset = 0;
    float scaleX = 0;
    float scaleY = 0;
};

class CameraAspectBehaviour : public engine::Behaviour {
public:
    static constexpr float kWideZoom = 5.4f;

    void Reflect(engine::FieldVisitor& f) override {
        f("camToResize", camToResize);
        f("cameraZoom16_9", cameraZoom16_9);
        f("cameraZoom4_3", cameraZoom4_3);
        f("toResize", toResize);
    }
    void Awake() override;

    static void Reposition(const std::vector<engine::Ref<Resize>>& items);
    static void Rescale(const std::vector<engine::Ref<Resize>>& items);

    engine::Ref<engine::Camera> camToResize;
    float cameraZoom16_9 = 5;
    float cameraZoom4_3 = 6.6f;
    std::vector<engine::Ref<Resize>> toResize;
};

// A perspective main camera's field of view by aspect class.
class PerspectiveCameraResize : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace game
