/*
 * Keeps a box collider over the banner by converting its pixel size and screen anchor into world
 * units. Awake finds the collider and camera that each later BannerUpdated uses.
 */
#include "services/ads/banner_pannel_collider.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "framework/ui/get_screen.h"

namespace QLM {

using engine::Vector2;
using engine::Vector3;

void BannerPannelCollider::Awake() {
    engine::BoxCollider2D* box = GetComponent<engine::BoxCollider2D>();
    if (!box) box = GetGameObject()->AddComponent<engine::BoxCollider2D>();
    collider2d = box;
    mainCamera = GetScreen::FindCamera();
}

void BannerPannelCollider::BannerUpdated(Vector2 size, Vector2 anchor) {
    engine::BoxCollider2D* box = collider2d.Get();
    if (!box) return;
    Vector2 w{0, 0};
    Vector2 p{0, 0};
    if (engine::Camera* camera = mainCamera.Get()) {
        Vector3 far = camera->ScreenToWorldPoint({size.x, size.y, 0});
        // Subtracting the world point of pixel (0, 0) cancels the camera's own position and leaves
        // a pure size.
        Vector3 origin = camera->ScreenToWorldPoint({0, 0, 0});
        w = {far.x - origin.x, far.y - origin.y};
        Vector3 at = camera->ScreenToWorldPoint(
            {anchor.x * static_cast<float>(engine::Screen::Width()), anchor.y * static_cast<float>(engine::Screen::Height()), 0});
        p = {at.x, at.y};
    }
    box->SetSize({w.x + margin * w.y, w.y + margin * w.y});
    // Shifts the box from the anchor towards the screen's inside. At anchor (0.5, 0) a banner of 8
    // by 1 gets offset (0, 0.5), and with margin 0.2 a box of 8.2 by 1.2.
    box->SetOffset({w.x / 2 * (1 - 2 * anchor.x), w.y / 2 * (1 - 2 * anchor.y)});
    GetTransform()->SetPosition({p.x, p.y, 0});
}

}  // namespace QLM
