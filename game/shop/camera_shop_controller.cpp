/*
 * Slides the camera to a given point over a given time, keeping the running tween so that the next
 * move can replace it.
 */
#include "game/shop/camera_shop_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace game {

CameraShopController::CameraShopController(engine::Camera* camera) : _camera(camera) {}

void CameraShopController::MoveTo(const engine::Vector3& position, float time) {
    // Comes before the time test because a move still running would pull the camera away from an
    // instant jump.
    if (_tween.IsActive()) _tween.Kill(false);
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    engine::Transform* t = camera->GetTransform();
    if (time <= 0) {
        t->SetPosition(position);
        _tween = {};
        return;
    }
    _tween = engine::Tweens::Move(t, position, time).SetLink(camera->GetGameObject());
}

}  // namespace game
