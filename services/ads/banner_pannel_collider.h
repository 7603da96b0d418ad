#pragma once
// A box collider over the banner's screen area, grown by `margin` banner heights, so presses on
// the banner are caught by it instead of the game objects below. Needs a 2D box collider on its
// object (one is added when missing); a hidden banner, or no camera, gives a box of size 0.
#include "engine/data/reflect.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "services/ads/banner_listener.h"

namespace QLM {

class BannerPannelCollider : public BannerListener {
public:
    void Reflect(engine::FieldVisitor& f) override {
        f("margin", margin);
        f("collider2d", collider2d);
        f("mainCamera", mainCamera);
    }
    void Awake() override;
    void BannerUpdated(engine::Vector2 size, engine::Vector2 anchor) override;

    float margin = 0.2f;  // banner heights
    engine::Ref<engine::BoxCollider2D> collider2d;
    engine::Ref<engine::Camera> mainCamera;
};

}  // namespace QLM
