/*
 * A press plays the hay and the sound at once, then shakes the body with a punch tween whose start
 * and completion callbacks switch the collider off and on. The collider thus follows the tween's
 * life rather than a separate timer.
 */
#include "game/minigames/scenery/scare_crow.h"

#include "audio/audio_controller.h"
#include "engine/tween/tweens.h"

namespace game {

namespace {
const engine::Vector3 kPunch{0.5f, 0.25f, 0};
constexpr float kPunchSeconds = 1;
constexpr int kVibrato = 7;
constexpr float kElasticity = 1;
}  // namespace

void ScareCrow::Reflect(engine::FieldVisitor&) {}

void ScareCrow::Awake() {
    // The path starts at this object's own transform, so renaming either child in the scene leaves
    // the reference empty and the hay is skipped.
    if (engine::Transform* hay = GetTransform()->Find("scarecrow_body/HayFall"))
        _hayFall = hay->GetComponent<engine::ParticleSystem>();
    _scareCrowBody = GetTransform()->Find("scarecrow_body");
    _collider = GetComponent<engine::Collider2D>();
}

void ScareCrow::OnMouseDown() {
    if (engine::ParticleSystem* hay = _hayFall.Get()) hay->Play();
    QLM::AudioController::PlaySound("barry_tap", QLM::StreamGroup::FX, 1.0f, false);
    engine::Transform* body = _scareCrowBody.Get();
    // Without a body there is no tween to switch the collider back on, so the method leaves before
    // the collider is touched; hay and sound have played by then.
    if (!body) return;
    engine::Tweens::PunchPosition(body, kPunch, kPunchSeconds, kVibrato, kElasticity)
        .SetLink(this)
        .OnStart([this] {
            if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(false);
        })
        .OnComplete([this] {
            if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(true);
        });
}

}  // namespace game
