#pragma once
// The heroine at the vat: she speaks every voice line of the laboratory with the talking animation
// and tells the caller when a line has ended, reacts to each ingredient (splash, emotion, the owl),
// recolours the potion in the vat with particles, lights and sounds, says the spells, and holds the
// wand, the ladle and the finished bottle through her skeleton's attachments. Several operations
// are called by events of her own animations.
//
// Her animator and skeleton are looked up on first use, so the cooking controller may set the wand
// before she has been created. Every tween she starts dies with her; the ones on her stack are also
// killed, still playing, when she is destroyed.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/data/reflect.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/data/random_list.h"
#include "game/laboratory/color_of_potion_in_vat.h"
#include "game/navigation/main_menu_owl_controller.h"

namespace game {

class PlompiController : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    static constexpr int kColors = 9;
    static constexpr const char* kTalkState = "talk_without_body";
    static constexpr const char* kEmptyState = "empty";
    static constexpr int kTalkLayer = 1;
    static constexpr const char* kHandSlot = "1";
    static constexpr const char* kWandSlot = "magic_wand";
    static constexpr const char* kRandomIdle = "random_idle";
    // A line that could not be played still talks this long.
    static constexpr float kSilentLine = 0.1f;
    static constexpr float kReactionSeconds = 3.2f;

    struct ColorRow {
        ColorOfPotionInVat color;
        const char* magicSound;
        const char* loopSound;
        engine::Color liquid;
        engine::Color waves;
    };
    // The colours in table order.
    static const std::array<ColorRow, kColors>& ColorTable();
    // The candidates of a new liquid colour before the current one is taken out.
    static std::vector<ColorOfPotionInVat> ColorCandidates(bool simpleEffect);

    void Reflect(engine::FieldVisitor& f) override;
    void OnDestroy() override;

    // Plays the line on the VOICE group with the talking animation; `onSpeechEnd` runs
    // `nextActionDelay` seconds after it has ended. Returns the clip's length (0 without one).
    float Speak(const std::string& speech, float nextActionDelay, Callback onSpeechEnd, bool isPlayingSpeech);
    void SpeakSpells();
    void StopSpeak(std::string speechToStop);

    // Splash, owl, emotion and a new liquid colour; `callBack` runs 3.2 s after the colour change begins.
    void PutIngridToVat(Callback callBack, std::optional<ColorOfPotionInVat> colorOfReaction, bool simpleEffect);
    void ChangePotionColor(Callback callBack, std::optional<ColorOfPotionInVat> colorOfreaction, bool simpleEffect);
    void ChangeBubleParticles(ColorOfPotionInVat potionColor);
    // The looping flag of the particle system of `mainParticleTransform` and of all its descendants.
    static void SetParicleLoopMode(engine::Transform* mainParticleTransform, bool loop);
    // The colour's clips; empty for a colour without a row.
    static std::string GetLoopPotionSound(ColorOfPotionInVat colorOfPotion);
    static std::string GetPotionMagicEffectSound(ColorOfPotionInVat colorOfPotion);

    // ---- bound to her animation events ----
    void SetRandomEmotion();
    void PlayThrowEmotionSound();
    void PlayAfterThrowEmotionSound(std::string emotionSoundName);
    void SetNextRandomIdle();
    void TakePotionInHand();
    void TakePotionWithLadle();
    void PourPotionIntoBottle();

    engine::Animator* Animator();
    engine::SkeletonAnimation* Skeleton();
    // Shows the attachment in the skeleton slot; an empty name empties the slot.
    void SetAttachment(const std::string& slot, const std::string& attachment);
    bool IsSpeaking() const { return _isSpeak; }
    ColorOfPotionInVat CurrentPotionColor() const { return _currentPotionColor; }

    std::string potionInHandName;

    // ---- scene references ----
    std::array<engine::Ref<engine::ParticleSystem>, kColors> bubbleParticles;
    std::array<engine::Ref<engine::ParticleSystem>, kColors> magicParticles;
    std::array<engine::Ref<engine::ParticleSystem>, kColors> splashParticles;
    std::array<engine::Ref<engine::ParticleSystem>, kColors> ladleParticles;
    engine::Ref<engine::ParticleSystem> _currentBubleParticle;
    engine::Ref<engine::SpriteRenderer> _potionWater;
    engine::Ref<engine::SpriteRenderer> _potionWaves;
    ColorOfPotionInVat _currentPotionColor = ColorOfPotionInVat::Green;
    engine::Ref<MainMenuOwlController> _owl;
    engine::Ref<engine::Light> _directionalLight;
    engine::Ref<engine::Light> _vatLight;
    engine::Ref<engine::SpriteRenderer> _potionInLadle;

private:
    // "kxz-1" … "kxz-22".
    static std::vector<std::string> SpellClips();
    // Pushed on the stack killed when she is destroyed.
    void Stack(engine::Tween tween);
    // Runs `action` after `seconds`, tied to her.
    engine::Tween After(float seconds, Callback action);
    engine::ParticleSystem* Particle(const std::array<engine::Ref<engine::ParticleSystem>, kColors>& table,
                                     ColorOfPotionInVat color, const char* kind) const;
    void LightTo(engine::Light* light, float intensity, float seconds);

    bool _isSpeak = false;
    engine::Ref<engine::ParticleSystem> _currentLadleParticle;
    std::vector<engine::Tween> _destroyableTwins;
    RandomList<std::string> _randMagicSpells{SpellClips()};
    RandomList<std::string> _randomEmotions{std::vector<std::string>{"emotion1", "emotion3", "emotion4"}};
    RandomList<std::string> _randomThrowEmotions{
        std::vector<std::string>{"throw_emotion1", "throw_emotion2", "throw_emotion3", "throw_emotion4"}};
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::SkeletonAnimation> skeleton_;
};

}  // namespace game
