/*
 * Computes the view's edges from the camera's position, orthographic size and aspect on each call.
 * Nothing is cached, so a moved, resized or replaced camera counts at once, but each edge read
 * repeats the camera search. The edges are offsets along the world axes and ignore the camera's
 * rotation.
 */
#include "framework/ui/get_screen.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace QLM {

namespace {
constexpr const char* kMainCameraName = "Main Camera";
}

engine::Camera* GetScreen::FindCamera() {
    // The name and the first-in-list rule are fallbacks for scenes in which the engine reports no
    // main camera.
    if (engine::Camera* main = engine::Camera::Main()) return main;
    const std::vector<engine::Camera*> cameras = engine::Camera::AllCameras();
    for (engine::Camera* camera : cameras)
        if (camera->GetGameObject()->Name() == kMainCameraName) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

engine::Camera* GetScreen::RequireCamera() {
    engine::Camera* camera = FindCamera();
    if (!camera) engine::Debug::LogError("GetScreen: there is no camera in the scene; the screen edges are taken as 0");
    return camera;
}

engine::Vector3 GetScreen::HalfView(const engine::Camera* camera) {
    // The orthographic size is half the view's height: size 5 with aspect 1.6 gives (8, 5, 0), so
    // the view is 16 wide and 10 high. The zero z leaves the corners at the camera's depth.
    const float size = camera->OrthographicSize();
    return {size * camera->Aspect(), size, 0};
}

engine::Vector3 GetScreen::MinWorld(const engine::Camera* camera) {
    // Null is accepted here so that the edge getters can pass on RequireCamera's result unchecked
    // and get 0.
    if (!camera) return {};
    return camera->GetTransform()->Position() - HalfView(camera);
}

engine::Vector3 GetScreen::MaxWorld(const engine::Camera* camera) {
    if (!camera) return {};
    return camera->GetTransform()->Position() + HalfView(camera);
}

float GetScreen::left() { return MinWorld(RequireCamera()).x; }
float GetScreen::right() { return MaxWorld(RequireCamera()).x; }
float GetScreen::bottom() { return MinWorld(RequireCamera()).y; }
float GetScreen::top() { return MaxWorld(RequireCamera()).y; }

float GetScreen::width() {
    const engine::Camera* camera = RequireCamera();
    return camera ? HalfView(camera).x * 2 : 0;
}

float GetScreen::height() {
    const engine::Camera* camera = RequireCamera();
    return camera ? HalfView(camera).y * 2 : 0;
}

// The conversion is the camera's own, unlike the edges, which come from HalfView.
engine::Vector3 GetScreen::ScreenToWorldPoint(const engine::Vector3& point) {
    const engine::Camera* camera = RequireCamera();
    return camera ? camera->ScreenToWorldPoint(point) : engine::Vector3();
}

engine::Vector2 GetScreen::WorldToScreenPoint(const engine::Vector3& point) {
    const engine::Camera* camera = RequireCamera();
    if (!camera) return {};
    const engine::Vector3 screen = camera->WorldToScreenPoint(point);
    return {screen.x, screen.y};
}

}  // namespace QLM
