/*
 * A throw is a chain of callbacks: ThrowBagToVat starts the flight, its end calls Landing, and
 * Landing plays the splash and the reactions before ChangePotionColor picks the new colour, swaps
 * the bubbles and fades the sprites. The particle tables are built in Awake, so it must run before
 * a throw. The current colour and the current bubbles are the state carried from one throw to the
 * next. Delayed actions hold references and check them when they fire, because the target may be
 * gone by then.
 */
#include "game/navigation/menu_plompy.h"

#include <vector>

#include "audio/audio_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace game {

using engine::Tweens;

namespace {

void PlayFx(const std::string& name) { QLM::AudioController::PlaySound(name, QLM::StreamGroup::FX, 1, false); }

void SetShown(engine::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}

}  // namespace

// The visitor knows the members by these strings, odd spellings included, so a member renamed in
// C++ must keep its string for existing bindings to match.
void MenuPlompy::Reflect(engine::FieldVisitor& f) {
    f("_potionWater", _potionWater);
    f("_potionWaves", _potionWaves);
    f("_currentPotionColor", _currentPotionColor);
    f("_bag", _bag);
    f("_throwDuration", _throwDuration);
    f("_owl", _owl);
    f("_posInHand", _posInHand);
    f("_throwCurveTop", _throwCurveTop);
    f("_throwTarget", _throwTarget);
    f("_greenBubleParticle", _greenBubleParticle);
    f("_orangeBubleParticle", _orangeBubleParticle);
    f("_pinkBubleParticle", _pinkBubleParticle);
    f("_electricBubbleParticle", _electricBubbleParticle);
    f("_currentBubleParticle", _currentBubleParticle);
    f("_greenMagicParticle", _greenMagicParticle);
    f("_orangeMagicParticle", _orangeMagicParticle);
    f("_pinkMagicParticle", _pinkMagicParticle);
    f("_elecricMagicParticle", _elecricMagicParticle);
    f("_greenSplashParticle", _greenSplashParticle);
    f("_orangeSplashParticle", _orangeSplashParticle);
    f("_pinkSplashParticle", _pinkSplashParticle);
    f("_electricSplashParticle", _electricSplashParticle);
    f.Method("ThrowBagToVat", &MenuPlompy::ThrowBagToVat);
    f.Method("PlayThrowEmotionSound", &MenuPlompy::PlayThrowEmotionSound);
    f.Method("PlayAfterThrowEmotionSound", &MenuPlompy::PlayAfterThrowEmotionSound);
    f.Method("SetNextRandomIdle", &MenuPlompy::SetNextRandomIdle);
}

void MenuPlompy::Awake() {
    _animator = GetComponent<engine::Animator>();
    // The tables copy the references, so a field reassigned after Awake does not reach them.
    _colorBubleParticles = {{PotionColor::Green, _greenBubleParticle},
                            {PotionColor::Orange, _orangeBubleParticle},
                            {PotionColor::Pink, _pinkBubleParticle},
                            {PotionColor::Electric, _electricBubbleParticle}};
    _magicParticles = {{PotionColor::Green, _greenMagicParticle},
                       {PotionColor::Orange, _orangeMagicParticle},
                       {PotionColor::Pink, _pinkMagicParticle},
                       {PotionColor::Electric, _elecricMagicParticle}};
    _splashParticles = {{PotionColor::Green, _greenSplashParticle},
                        {PotionColor::Orange, _orangeSplashParticle},
                        {PotionColor::Pink, _pinkSplashParticle},
                        {PotionColor::Electric, _electricSplashParticle}};
}

// ---- the throw ----

void MenuPlompy::ThrowBagToVat() {
    engine::Transform* bag = _bag.Get();
    // One missing reference ends the throw before the bag is shown; Landing is then not called and
    // the colour stays.
    if (!bag || !_posInHand || !_throwCurveTop || !_throwTarget) return;
    // The previous flight left the bag at the target and turned, so place and angle are reset
    // while it is still hidden.
    bag->SetPosition(_posInHand->Position());
    bag->SetLocalEulerAngles({kBagAngle, kBagAngle, kBagAngle});
    bag->GetGameObject()->SetActive(true);
    std::vector<engine::Vector3> path = {_throwCurveTop->Position(), _throwTarget->Position()};
    engine::Ref<engine::Transform> spinning = bag;
    Tweens::Path(bag, std::move(path), _throwDuration, engine::PathType::CatmullRom,
                 engine::PathMode::Sidescroller2D, kPathResolution)
        .OnUpdate([spinning] {
            // The turn is a fixed step per update and not scaled by time: 60 updates add up to
            // 720, two full turns.
            if (engine::Transform* t = spinning.Get()) t->Rotate({0, 0, kBagSpinPerUpdate}, engine::Space::World);
        })
        .OnComplete([this] { Landing(); })
        .SetLink(this);
}

void MenuPlompy::Landing() {
    SetShown(_bag.Get(), false);
    PlayFx(kSplashSound);
    // The splash takes the colour the bag falls into, which is still the old one because the
    // change comes at the end.
    Burst(_splashParticles, _currentPotionColor, 0);
    engine::Ref<MainMenuOwlController> owl = _owl;
    engine::Animator* animator = _animator.Get();
    // The upper bound is exclusive: the draw is 0 to 4, and only 0 gives the fright.
    if (engine::Random::Range(0, 5) == 0) {
        After(kOwlDelay, [owl] {
            if (MainMenuOwlController* o = owl.Get()) o->MakeOwlAngry();
        });
        PlayFx(kDemonSound);
        if (animator) animator->SetTrigger(kFrightTrigger);
    } else {
        After(kOwlDelay, [owl] {
            if (MainMenuOwlController* o = owl.Get()) o->ShakeOwl();
        });
        PlayFx(_randomMagicSound.Get());
        if (animator) animator->SetTrigger(_randomEmotions.Get());
    }
    ChangePotionColor(_currentPotionColor);
}

// ---- the vat ----

void MenuPlompy::ChangePotionColor(PotionColor currentColor) {
    // One of the other three, each equally likely.
    const int step = engine::Random::Range(1, kPotionColors);
    // The step is 1 to 3, so the result cannot be the current colour. Electric (3) with step 2
    // gives 5 % 4 = 1, Orange.
    const auto next = static_cast<PotionColor>((static_cast<int>(currentColor) + step) % kPotionColors);
    Burst(_magicParticles, next, kMagicAfterglow);
    // This must come before _currentPotionColor is updated, since the call returns at once when
    // the two colours are equal.
    ChangeBubleParticles(next);
    // The colour arrays are indexed by the enum value, so their order must follow PotionColor.
    const auto index = static_cast<size_t>(next);
    if (engine::SpriteRenderer* water = _potionWater.Get())
        Tweens::Color(water, engine::Color(potionWaterColor[index]), kColorSeconds).SetLink(this);
    if (engine::SpriteRenderer* waves = _potionWaves.Get())
        Tweens::Color(waves, engine::Color(potionWavesColor[index]), kColorSeconds).SetLink(this);
    _currentPotionColor = next;
}

void MenuPlompy::ChangeBubleParticles(PotionColor color) {
    if (color == _currentPotionColor) return;
    if (engine::ParticleSystem* old = _currentBubleParticle.Get()) {
        // Turning the loop off, instead of stopping at once, lets the bubbles on screen finish;
        // the delayed call hides the system one duration later.
        SetParicleLoopMode(old, false);
        engine::Ref<engine::ParticleSystem> ending = old;
        After(old->Duration(), [this, ending] {
            engine::ParticleSystem* system = ending.Get();
            // A colour that came back within the cycle keeps its bubbles.
            if (!system || system == _currentBubleParticle.Get()) return;
            system->Stop();
            system->GetGameObject()->SetActive(false);
        });
    }
    // A colour without a bound system leaves this reference empty, and the vat then has no bubbles
    // until the next change.
    _currentBubleParticle = _colorBubleParticles[color];
    if (engine::ParticleSystem* next = _currentBubleParticle.Get()) {
        // The loop has to be switched on again because it was turned off when this colour last
        // ended.
        SetParicleLoopMode(next, true);
        next->GetGameObject()->SetActive(true);
        next->Play();
    }
}

void MenuPlompy::SetParicleLoopMode(engine::ParticleSystem* system, bool loop) {
    if (!system) return;
    system->SetLoop(loop);
    // The descent passes through children that hold a particle system; below a child without one
    // it goes no further.
    for (engine::Transform* child : system->GetTransform()->Children())
        for (engine::ParticleSystem* below : child->GetGameObject()->GetComponents<engine::ParticleSystem>())
            SetParicleLoopMode(below, loop);
}

void MenuPlompy::Burst(const ParticleTable& table, PotionColor color, float extraSeconds) {
    auto it = table.find(color);
    engine::ParticleSystem* system = it == table.end() ? nullptr : it->second.Get();
    if (!system) return;
    system->GetGameObject()->SetActive(true);
    system->Play();
    engine::Ref<engine::ParticleSystem> shown = system;
    // The wait is the system's own duration plus the extra: a 2 second magic burst with the
    // afterglow of 3 is hidden after 5 seconds.
    After(system->Duration() + extraSeconds, [shown] {
        if (engine::ParticleSystem* s = shown.Get()) s->GetGameObject()->SetActive(false);
    });
}

// ---- sounds and idles ----

void MenuPlompy::PlayThrowEmotionSound() { PlayFx(_randomThrowEmotions.Get()); }

void MenuPlompy::PlayAfterThrowEmotionSound(std::string name) { PlayFx(name); }

// Picks evenly among the variants other than the running one. With 3 running, the choice is 2, 4
// or 5; a value outside the list leaves all four, so the list is never empty and the index is
// valid.
void MenuPlompy::SetNextRandomIdle() {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    const int current = animator->GetInteger(kRandomIdle);
    std::vector<int> others;
    for (int variant : kIdleVariants)
        if (variant != current) others.push_back(variant);
    animator->SetInteger(kRandomIdle, others[engine::Random::Range(0, static_cast<int>(others.size()))]);
}

// The link ties the wait to this component, whose members some of the actions use.
void MenuPlompy::After(float seconds, std::function<void()> action) {
    Tweens::DelayedCall(seconds, std::move(action)).SetLink(this);
}

}  // namespace game
