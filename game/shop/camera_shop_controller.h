#pragma once
// Moves the shop's main camera between its four fixed views, one move at a time: a new move starts
// from wherever the camera stands.
#include "engine/core/vector.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "framework/store/i_external_link_view.h"

namespace game {

class CameraShopController : public QLM::IExternalLinkView {
public:
    static constexpr engine::Vector3 kDefault{1, 0, -16};
    static constexpr engine::Vector3 kPersonage{-2, 0, -13};
    static constexpr engine::Vector3 kBook{-3.4f, 0.35f, -15};
    static constexpr engine::Vector3 kExit{6, 0, -8.5f};

    explicit CameraShopController(engine::Camera* camera);

    void MoveCameraToDefault(float time) { MoveTo(kDefault, time); }
    void MoveCameraToPersonage(float time) { MoveTo(kPersonage, time); }
    void MoveCameraToBook(float time) { MoveTo(kBook, time); }
    void MoveCameraToExit(float time) { MoveTo(kExit, time); }

    // An external-link view that nothing registers.
    bool IsStatic() const override { return false; }
    void Show(bool) override {}

    engine::Tween CurrentMove() const { return _tween; }

private:
    void MoveTo(const engine::Vector3& position, float time);

    engine::Ref<engine::Camera> _camera;
    engine::Tween _tween;
};

}  // namespace game
