/*
 * Keeps a bubble beside a head by setting its position anew in each Update while _root is set.
 * Show stores the root and grows the bubble. Hide shrinks it and drops the root only when the
 * tween completes, so the bubble still follows the customer while it gets smaller.
 */
#include "game/shop/think_controller.h"

#include "audio/audio_controller.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/data/const.h"
#include "game/data/data_base.h"

namespace game::w9dr::Update {

namespace {
constexpr const char* kSound = "atention";
constexpr float kSoundVolume = 0.6f;
}  // namespace

void ThinkController::Reflect(engine::FieldVisitor& f) { f("PotionImage", PotionImage); }

void ThinkController::Start() { GetTransform()->SetLocalPosition(engine::Vector3::Zero); }

void ThinkController::Update() {
    // The offset is added to the head's position: a head at (2, 3, 0) puts the bubble at (3, 4.25,
    // 0).
    if (engine::Transform* root = _root.Get()) GetTransform()->SetPosition(root->Position() + kOffset);
}

void ThinkController::Show(engine::Transform* root, std::optional<PotionColor> color) {
    QLM::AudioController::PlaySound(kSound, QLM::StreamGroup::FX, kSoundVolume);
    _root = root;
    if (engine::Image* image = PotionImage.Get()) {
        image->SetSprite(DataBase::GetInstance()->GetSpriteByEnum(DataBase::NeedPotionData().Name));
        if (color) image->SetColor(Const::ColorDictionary[*color]);
    }
    engine::Tweens::Scale(GetTransform(), kShownScale, kScaleSeconds).SetLink(this);
}

void ThinkController::Hide() {
    engine::Tweens::Scale(GetTransform(), engine::Vector3::Zero, kScaleSeconds).SetLink(this).OnComplete([this] {
        _root.Reset();
    });
}

}  // namespace game::w9dr::Update
