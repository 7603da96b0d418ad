#include "framework/ui/get_screen.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace QLM {

engine::Camera* GetScreen::FindCamera() {
    if (engine::Camera* main = engine::Camera::Main()) return main;
    std::vector<engine::Camera*> cameras = engine::Camera::AllCameras();
    for (engine::Camera* camera : cameras)
        if (camera->GetGameObject()->Name() == "Main Camera") return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace QLM
