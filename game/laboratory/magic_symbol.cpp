/*
 * Plays a symbol's note, judges a tap on it and runs the light, shake and spin that follow.
 * InitSymbol has to come first, because the book, the collider and the drawing are looked up
 * there. A melody note on an unguessed symbol and a wrong tap both end in FailedSynbolEffect,
 * while a right tap goes through SuccessfullSymbolEffect and ends with the book taking the symbol
 * over. Two flags steer this: _isShaking turns taps away while an effect runs, and guessed_ makes
 * that lasting.
 */
#include "game/laboratory/magic_symbol.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/tween/tweens.h"
#include "game/laboratory/spell_book_controller.h"

namespace game {

using QLM::AudioController;
using QLM::StreamGroup;

namespace {

constexpr float kNoteVolume = 0.7f;
constexpr float kTapVolume = 0.6f;
constexpr float kPunchSeconds = 1.0f;
const engine::Vector3 kPunch{0.5f, 0.5f, 0.5f};
constexpr int kRaise = 20;

template <class R>
void ForRenderers(engine::Transform* t, int value, std::optional<int> layer, bool raise) {
    if (!t) return;
    for (R* r : t->GetGameObject()->GetComponentsInChildren<R>(true)) {
        // Raising keeps the renderers' order among themselves: 3 and 4 raised by 20 become 23 and
        // 24. Setting gives them all one value, so both would become 20.
        r->SetSortingOrder(raise ? r->SortingOrder() + value : value);
        if (layer) r->SetSortingLayerID(*layer);
    }
}

}  // namespace

void MagicSymbol::Reflect(engine::FieldVisitor& f) {
    f("_background", _background);
    f("_outline", _outline);
    f("_symbolID", _symbolID);
    f("_touchParticle", _touchParticle);
    f("_colorOfPotion", _colorOfPotion);
    f("_tapSound", _tapSound);
}

void MagicSymbol::InitSymbol(const std::shared_ptr<SpellBookController>& bController) {
    _bookController = bController;
    _animator = GetComponent<engine::Animator>();
    engine::Transform* t = GetTransform();
    // The drawing is the renderer of the first child, so the order of the children matters.
    // Without a child Show fades in the background alone.
    _spRend = t->ChildCount() > 0 ? t->GetChild(0)->GetGameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    _collider = GetComponent<engine::Collider2D>();
}

void MagicSymbol::Show(float duration, float delay) {
    for (engine::SpriteRenderer* r : {_background.Get(), _spRend.Get()})
        if (r) engine::Tweens::Fade(r, 1.0f, duration).SetDelay(delay).SetEase(engine::Ease::Linear).SetLink(r);
}

void MagicSymbol::SetSymbolColliderState(bool colliderState) {
    if (engine::Collider2D* c = _collider.Get()) c->SetEnabled(colliderState);
}

void MagicSymbol::OnMouseDown() {
    // A melody note shakes the symbol with its collider still on, so this flag is what rejects a
    // tap during that shake.
    if (_isShaking) return;
    PlaySound(1);
}

void MagicSymbol::PlaySoundWithoutTouch(float /*volume*/) {
    if (!_tapSound.empty()) AudioController::PlaySound(_tapSound, StreamGroup::FX, kNoteVolume);
    if (!guessed_) FailedSynbolEffect();
}

void MagicSymbol::PlaySound(float /*volume*/) {
    std::shared_ptr<SpellBookController> book = _bookController.lock();
    if (!book) return;
    _isShaking = true;
    SetSymbolColliderState(false);
    const std::vector<int>& desired = book->DesiredSequence();
    if (desired.empty()) return;
    book->RepeatSequenceWithDelay();
    // Only the front of the sequence counts: with 3, 1, 2 left to guess, symbol 3 is right and
    // symbol 1 is wrong, although its turn comes next.
    if (_symbolID == desired.front()) {
        SuccessfullSymbolEffect();
        return;
    }
    AudioController::PlaySound("fail_symbol_tap", StreamGroup::FX, 1);
    FailedSynbolEffect();
}

void MagicSymbol::SuccessfullSymbolEffect() {
    // Set before anything else, because the callback in FailedSynbolEffect reads it and must not
    // open the collider of a guessed symbol again.
    guessed_ = true;
    if (!_tapSound.empty()) AudioController::PlaySound(_tapSound, StreamGroup::FX, kTapVolume);
    SetSymbolColliderState(false);
    if (engine::ParticleSystem* p = _touchParticle.Get()) {
        p->GetGameObject()->SetActive(true);
        p->Play();
    }
    ActivateIllumination(kIllumination);
    std::shared_ptr<SpellBookController> book = _bookController.lock();
    if (book) book->RemoveFromSequence(_symbolID);
    RaiseSymbolOrder(GetTransform(), kRaise);
    // The pass over the sprites leaves particle renderers alone, so the tap particles need their
    // own raise to keep up with the symbol.
    if (engine::ParticleSystem* p = _touchParticle.Get()) RaiseParticleOrder(p->GetTransform(), kRaise);
    engine::Transform* t = GetTransform();
    // The full turn and the punch run together for 1 s. The symbol goes to the book only when both
    // are done, so the book moves it after the spin has ended.
    Own(engine::Tweens::NewSequence()
            .Append(engine::Tweens::LocalRotate(t, {0, 0, -360}, kSpin, engine::RotateMode::LocalAxisAdd)
                        .SetEase(engine::Ease::Linear))
            .Join(engine::Tweens::PunchScale(t, kPunch, kPunchSeconds, 0, 1).SetEase(engine::Ease::Linear))
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] {
                if (std::shared_ptr<SpellBookController> b = _bookController.lock()) b->MoveSymbolToPool(this);
            }));
}

void MagicSymbol::FailedSynbolEffect() {
    _isShaking = true;
    // Lighting up and fading out take 0.5 s each, which together match the 1 s punch below.
    if (_outline)
        Own(engine::Tweens::NewSequence()
                .Append(ActivateIllumination(kIllumination))
                .Append(DeactivateIllumination(kIllumination))
                .SetEase(engine::Ease::Linear));
    Own(engine::Tweens::PunchScale(GetTransform(), kPunch, kPunchSeconds, 0, 1)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] {
                if (!guessed_) SetSymbolColliderState(true);
                // For a guessed symbol the flag stays true, so OnMouseDown keeps ignoring it.
                _isShaking = guessed_;
            }));
}

engine::Tween MagicSymbol::ActivateIllumination(float duration) {
    engine::SpriteRenderer* outline = _outline.Get();
    if (!outline) return {};
    outline->SetEnabled(true);
    return Own(engine::Tweens::Fade(outline, 1.0f, duration).SetEase(engine::Ease::Linear));
}

engine::Tween MagicSymbol::DeactivateIllumination(float duration) {
    engine::SpriteRenderer* outline = _outline.Get();
    if (!outline) return {};
    // The callback holds a checked reference to the outline itself, as the renderer may be gone by
    // the end of the fade.
    engine::Ref<engine::SpriteRenderer> off(outline);
    return Own(engine::Tweens::Fade(outline, 0.0f, duration).SetEase(engine::Ease::Linear).OnComplete([off] {
        if (engine::SpriteRenderer* o = off.Get()) o->SetEnabled(false);
    }));
}

void MagicSymbol::RaiseSymbolOrder(engine::Transform* t, int value, std::optional<int> layer) {
    ForRenderers<engine::SpriteRenderer>(t, value, layer, true);
}

void MagicSymbol::RaiseParticleOrder(engine::Transform* t, int value, std::optional<int> layer) {
    ForRenderers<engine::ParticleSystemRenderer>(t, value, layer, true);
}

void MagicSymbol::SetSymbolOrder(engine::Transform* t, int value, std::optional<int> layer) {
    ForRenderers<engine::SpriteRenderer>(t, value, layer, false);
}

void MagicSymbol::SetParticleOrder(engine::Transform* t, int value, std::optional<int> layer) {
    ForRenderers<engine::ParticleSystemRenderer>(t, value, layer, false);
}

}  // namespace game
