#pragma once
// The heroine at the vat in the main menu. Her clips call the throw and its sounds: the bag flies
// along a curve into the vat, splashes, the vat takes another colour with a burst of magic and new
// bubbles, she reacts with an emotion (or, one time in five, a fright) and the owl reacts a second
// later. Her idle clips pick the next of four idle variants.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/data/reflect.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/random_list.h"
#include "game/navigation/main_menu_owl_controller.h"

namespace game {

class MenuPlompy : public engine::Behaviour {
public:
    enum class PotionColor { Green = 0, Orange = 1, Pink = 2, Electric = 3 };
    static constexpr int kPotionColors = 4;

    // The vat's liquid and its waves, by colour.
    static constexpr std::array<engine::Color32, kPotionColors> potionWaterColor = {
        engine::Color32(153, 221, 102, 255), engine::Color32(255, 191, 15, 255), engine::Color32(229, 7, 253, 255),
        engine::Color32(27, 180, 231, 255)};
    static constexpr std::array<engine::Color32, kPotionColors> potionWavesColor = {
        engine::Color32(63, 137, 26, 255), engine::Color32(118, 50, 13, 255), engine::Color32(148, 3, 108, 255),
        engine::Color32(26, 36, 137, 255)};

    static constexpr std::array<const char*, 3> _emotionsTriggers = {"emotion1", "emotion3", "emotion4"};
    static constexpr std::array<const char*, 3> _throwEmotions = {"throw_emotion1", "throw_emotion2", "throw_emotion3"};
    static constexpr std::array<const char*, 3> _magicSounds = {"magic_spell1", "magic_spell2", "magic_spell3"};
    static constexpr const char* kRandomIdle = "random_idle";
    static constexpr std::array<int, 4> kIdleVariants = {2, 3, 4, 5};
    static constexpr const char* kFrightTrigger = "fright";
    static constexpr const char* kSplashSound = "splash4";
    static constexpr const char* kDemonSound = "magic_demon";
    static constexpr float kColorSeconds = 2;
    static constexpr float kOwlDelay = 1;
    static constexpr float kMagicAfterglow = 3;
    static constexpr float kBagAngle = -18;
    static constexpr float kBagSpinPerUpdate = 12;
    static constexpr int kPathResolution = 10;

    void Reflect(engine::FieldVisitor& f) override;
    // Takes the animator and builds the particle tables.
    void Awake() override;

    // --- called by the heroine's animation events ---
    void ThrowBagToVat();
    void PlayThrowEmotionSound();
    void PlayAfterThrowEmotionSound(std::string name);
    void SetNextRandomIdle();

    // --- the steps of a throw ---
    void ChangePotionColor(PotionColor currentColor);
    // Old bubbles finish their last cycle while the new ones start; nothing for the colour running now.
    void ChangeBubleParticles(PotionColor color);
    // Sets the system and every one below it, depth first.
    static void SetParicleLoopMode(engine::ParticleSystem* system, bool loop);

    PotionColor CurrentPotionColor() const { return _currentPotionColor; }
    engine::ParticleSystem* CurrentBubleParticle() const { return _currentBubleParticle.Get(); }

    engine::Ref<engine::SpriteRenderer> _potionWater;
    engine::Ref<engine::SpriteRenderer> _potionWaves;
    PotionColor _currentPotionColor = PotionColor::Green;
    engine::Ref<engine::Transform> _bag;
    float _throwDuration = 1;
    engine::Ref<MainMenuOwlController> _owl;
    engine::Ref<engine::Transform> _posInHand;
    engine::Ref<engine::Transform> _throwCurveTop;
    engine::Ref<engine::Transform> _throwTarget;
    engine::Ref<engine::ParticleSystem> _greenBubleParticle;
    engine::Ref<engine::ParticleSystem> _orangeBubleParticle;
    engine::Ref<engine::ParticleSystem> _pinkBubleParticle;
    engine::Ref<engine::ParticleSystem> _electricBubbleParticle;
    engine::Ref<engine::ParticleSystem> _currentBubleParticle;
    engine::Ref<engine::ParticleSystem> _greenMagicParticle;
    engine::Ref<engine::ParticleSystem> _orangeMagicParticle;
    engine::Ref<engine::ParticleSystem> _pinkMagicParticle;
    engine::Ref<engine::ParticleSystem> _elecricMagicParticle;
    engine::Ref<engine::ParticleSystem> _greenSplashParticle;
    engine::Ref<engine::ParticleSystem> _orangeSplashParticle;
    engine::Ref<engine::ParticleSystem> _pinkSplashParticle;
    engine::Ref<engine::ParticleSystem> _electricSplashParticle;

private:
    using ParticleTable = std::map<PotionColor, engine::Ref<engine::ParticleSystem>>;

    void Landing();
    // Shown and played now, hidden again after `seconds`.
    void Burst(const ParticleTable& table, PotionColor color, float extraSeconds);
    void After(float seconds, std::function<void()> action);

    ParticleTable _colorBubleParticles;
    ParticleTable _magicParticles;
    ParticleTable _splashParticles;
    RandomList<std::string> _randomEmotions{std::vector<std::string>(_emotionsTriggers.begin(), _emotionsTriggers.end())};
    RandomList<std::string> _randomThrowEmotions{std::vector<std::string>(_throwEmotions.begin(), _throwEmotions.end())};
    RandomList<std::string> _randomMagicSound{std::vector<std::string>(_magicSounds.begin(), _magicSounds.end())};
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game

template <>
struct engine::EnumInfo<game::MenuPlompy::PotionColor> {
    using C = game::MenuPlompy::PotionColor;
    static constexpr EnumEntry<C> entries[] = {
        {C::Green, "Green"}, {C::Orange, "Orange"}, {C::Pink, "Pink"}, {C::Electric, "Electric"}};
};
