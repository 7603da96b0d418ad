#pragma once
// One symbol of the spell page: it sounds its note (with a shake) when the melody plays it, and
// judges the child's tap against the melody: a right one spins into the row of guessed symbols,
// a wrong one only costs the replay timer. A symbol guessed during a playback is guessed from the
// tap on: a later note of that playback only sounds, and its collider stays off.
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/laboratory/color_of_potion_in_vat.h"

namespace game {

class SpellBookController;

class MagicSymbol : public engine::Behaviour {
public:
    static constexpr const char* kShakeClip = "shake_and_light_symbol";
    static constexpr float kIllumination = 0.5f;
    static constexpr float kSpin = 1.0f;

    void Reflect(engine::FieldVisitor& f) override;
    void OnMouseDown() override;

    void InitSymbol(const std::shared_ptr<SpellBookController>& bController);
    // After `delay`, the background and the drawing fade in over `duration`.
    void Show(float duration, float delay);
    void SetSymbolColliderState(bool colliderState);
    // The melody's note; the volume is not used.
    void PlaySoundWithoutTouch(float volume);
    // The child's tap.
    void PlaySound(float volume);
    void SuccessfullSymbolEffect();
    void FailedSynbolEffect();
    engine::Tween ActivateIllumination(float duration);
    engine::Tween DeactivateIllumination(float duration);

    // Sorting of the sprite renderers (Symbol) or the particle renderers (Particle) of `t` and its
    // descendants: raised by `value` or set to it; with a layer id, moved to that layer too.
    static void RaiseSymbolOrder(engine::Transform* t, int value, std::optional<int> layer = std::nullopt);
    static void RaiseParticleOrder(engine::Transform* t, int value, std::optional<int> layer = std::nullopt);
    static void SetSymbolOrder(engine::Transform* t, int value, std::optional<int> layer = std::nullopt);
    static void SetParticleOrder(engine::Transform* t, int value, std::optional<int> layer = std::nullopt);

    engine::Animator* animator() const { return _animator.Get(); }
    engine::Collider2D* collider() const { return _collider.Get(); }
    int symbolID() const { return _symbolID; }
    ColorOfPotionInVat colorOfPotion() const { return _colorOfPotion; }
    engine::ParticleSystem* touchParticle() const { return _touchParticle.Get(); }
    engine::SpriteRenderer* spRend() const { return _spRend.Get(); }
    bool IsShaking() const { return _isShaking; }
    bool IsGuessed() const { return guessed_; }

    engine::Ref<engine::SpriteRenderer> _background;
    engine::Ref<engine::SpriteRenderer> _outline;
    int _symbolID = 0;
    engine::Ref<engine::ParticleSystem> _touchParticle;
    ColorOfPotionInVat _colorOfPotion = ColorOfPotionInVat::Green;
    std::string _tapSound;

private:
    // A tween tied to this symbol.
    template <class T>
    T Own(T tween) {
        tween.SetLink(this);
        return tween;
    }

    std::weak_ptr<SpellBookController> _bookController;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SpriteRenderer> _spRend;
    engine::Ref<engine::Collider2D> _collider;
    bool _isShaking = false;
    bool guessed_ = false;
};

}  // namespace game
