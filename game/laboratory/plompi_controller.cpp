/*
 * Turns calls from the laboratory and from animation events into animator states, sounds, tweens
 * and particle switches. An ingredient starts a splash, an owl reaction and an emotion, then
 * passes on to the colour change, which swaps the magic, lights, bubbles and liquid. The colour
 * table supplies clips and tints, and its row order also indexes the particle arrays.
 * _currentPotionColor is the shared state: splash and ladle read it, and the colour change
 * replaces it. Later steps run as delayed calls linked to an engine object, so they end with that
 * object.
 */
#include "game/laboratory/plompi_controller.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "audio/language_audio.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/data/enum_info.h"
#include "engine/tween/tweens.h"
#include "game/data/extensions.h"
#include "game/laboratory/laboratory_random.h"

namespace game {

namespace {

using C = ColorOfPotionInVat;
using engine::Color;
using QLM::AudioController;
using QLM::StreamGroup;

// Takes channels from 0 to 255 and makes an opaque colour: 153 becomes 0.6.
constexpr Color Rgb(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); }

// A row's position is also the index into the four particle arrays and the field name lists below,
// so a row may be moved or added only together with those lists. In each row the magic clip comes
// before the loop clip.
constexpr std::array<PlompiController::ColorRow, PlompiController::kColors> kColorTable{{
    {C::Green, "magic_spell2", "Kotel", Rgb(153, 221, 102), Rgb(63, 137, 26)},
    {C::Orange, "orangestar2", "orangestar1", Rgb(255, 191, 15), Rgb(118, 50, 13)},
    {C::Pink, "purplering2", "purplering1", Rgb(229, 7, 253), Rgb(148, 3, 108)},
    {C::Electric, "electric2", "electric1", Rgb(64, 155, 231), Rgb(0, 55, 94)},
    {C::Nature, "nature2", "nature1", Rgb(76, 178, 102), Rgb(212, 193, 86)},
    {C::Ice, "ice2", "ice1", Rgb(122, 222, 255), Rgb(255, 255, 255)},
    {C::Fire, "fire2", "fire1", Rgb(231, 64, 64), Rgb(38, 16, 0)},
    {C::Yellow, "yellowstar2", "yellowstar1", Rgb(234, 204, 31), Rgb(158, 18, 46)},
    {C::Black, "redstar2", "redstar1", Rgb(33, 47, 49), Rgb(227, 244, 248)},
}};

// The particle fields of the scene, by colour in table order.
constexpr const char* kBubbleFields[] = {"_greenBubleParticle",  "_orangeBubleParticle", "_pinkBubleParticle",
                                         "_electricBubleParticle", "_natureBubleParticle", "_iceBubleParticle",
                                         "_fireBubleParticle",   "_yellowBubleParticle", "_blackBubleParticle"};
constexpr const char* kMagicFields[] = {"_greenMagicParticle",  "_orangeMagicParticle", "_pinkMagicParticle",
                                        "_electricMagicParticle", "_natureMagicParticle", "_iceMagicParticle",
                                        "_fireMagicParticle",   "_yellowMagicParticle", "_blackMagicParticle"};
constexpr const char* kSplashFields[] = {"_greenSplashParticle",  "_orangeSplashParticle", "_pinkSplashParticle",
                                         "_electricSplashParticle", "_natureSplashParticle", "_iceSplashParticle",
                                         "_fireSplashParticle",   "_yellowSplashParticle", "_blackSplashParticle"};
constexpr const char* kLadleFields[] = {"_greenLadleParticle",  "_orangeLadleParticle", "_pinkLadleParticle",
                                        "_electricLadleParticle", "_natureLadleParticle", "_iceLadleParticle",
                                        "_fireLadleParticle",   "_yellowLadleParticle", "_blackLadleParticle"};

// Animator trigger names. SetRandomEmotion draws its index from a literal range of four, which has
// to follow the length of this list.
constexpr const char* kThrowEmotions[] = {"throw_emotion1", "throw_emotion2", "throw_emotion3", "throw_emotion4"};
constexpr int kIdles[] = {2, 3, 4, 5};
constexpr int kSpellClipCount = 22;
constexpr float kOwlDelay = 1.0f;
constexpr float kEmotionDelay = 1.4f;
constexpr float kLightSeconds = 0.7f;
constexpr float kLiquidSeconds = 2.0f;
constexpr float kMagicOffSeconds = 2.0f;

// Points into the static table, so the result stays valid for good; a colour without a row gives
// null.
const PlompiController::ColorRow* RowOf(C color) {
    auto it = std::find_if(kColorTable.begin(), kColorTable.end(),
                           [color](const PlompiController::ColorRow& r) { return r.color == color; });
    return it == kColorTable.end() ? nullptr : &*it;
}

// The colour must have a row, because the position is a pointer difference from the start of the
// table; Particle tests RowOf first. Pink, the third row, gives 2.
size_t IndexOf(C color) { return static_cast<size_t>(RowOf(color) - kColorTable.data()); }

// Accepts null, so a delayed callback can pass on whatever its Ref still yields.
void Activate(engine::Component* c, bool active) {
    if (c) c->GetGameObject()->SetActive(active);
}

}  // namespace

const std::array<PlompiController::ColorRow, PlompiController::kColors>& PlompiController::ColorTable() {
    return kColorTable;
}

std::vector<ColorOfPotionInVat> PlompiController::ColorCandidates(bool simpleEffect) {
    if (simpleEffect) return {C::Green, C::Pink, C::Orange};
    std::vector<C> all;
    for (const ColorRow& row : kColorTable) all.push_back(row.color);
    return all;
}

std::vector<std::string> PlompiController::SpellClips() {
    std::vector<std::string> clips;
    for (int i = 1; i <= kSpellClipCount; ++i) clips.push_back("kxz-" + std::to_string(i));
    return clips;
}

void PlompiController::Reflect(engine::FieldVisitor& f) {
    // Binds the same index in all four arrays, so index 2 is the pink system of each kind and
    // agrees with the table's third row.
    for (int i = 0; i < kColors; ++i) {
        f(kBubbleFields[i], bubbleParticles[i]);
        f(kMagicFields[i], magicParticles[i]);
        f(kSplashFields[i], splashParticles[i]);
        f(kLadleFields[i], ladleParticles[i]);
    }
    f("_currentBubleParticle", _currentBubleParticle);
    f("_potionWater", _potionWater);
    f("_potionWaves", _potionWaves);
    f("_currentPotionColor", _currentPotionColor);
    f("_owl", _owl);
    f("_directionalLight", _directionalLight);
    f("_vatLight", _vatLight);
    f("_potionInLadle", _potionInLadle);
    f.Method("SetRandomEmotion", &PlompiController::SetRandomEmotion);
    f.Method("PlayThrowEmotionSound", &PlompiController::PlayThrowEmotionSound);
    f.Method("PlayAfterThrowEmotionSound", &PlompiController::PlayAfterThrowEmotionSound);
    f.Method("SetNextRandomIdle", &PlompiController::SetNextRandomIdle);
    f.Method("TakePotionInHand", &PlompiController::TakePotionInHand);
    f.Method("TakePotionWithLadle", &PlompiController::TakePotionWithLadle);
    f.Method("PourPotionIntoBottle", &PlompiController::PourPotionIntoBottle);
    f.Method("StopSpeak", &PlompiController::StopSpeak);
}

void PlompiController::OnDestroy() {
    // Speak is what fills this list, and its entries stay after their tween has ended, so running
    // and ended tweens are both met here. The other delays rely on their link alone.
    for (const engine::Tween& t : _destroyableTwins) Extensions::Extensions::KillIfPlaying(t, false);
    _destroyableTwins.clear();
}

engine::Animator* PlompiController::Animator() {
    // A lookup that finds nothing is repeated at the next call, and the result can still be null,
    // which callers have to check.
    if (!animator_) animator_ = GetGameObject()->GetComponentInChildren<engine::Animator>(true);
    return animator_.Get();
}

engine::SkeletonAnimation* PlompiController::Skeleton() {
    if (!skeleton_) {
        skeleton_ = GetGameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
        // Runs once, in the same step as the lookup, so that the skeleton is initialized before
        // SetAttachment asks for its pose.
        if (skeleton_) skeleton_->Initialize(false);
    }
    return skeleton_.Get();
}

void PlompiController::SetAttachment(const std::string& slot, const std::string& attachment) {
    engine::SkeletonAnimation* skeleton = Skeleton();
    engine::Skeleton* pose = skeleton ? skeleton->GetSkeleton() : nullptr;
    if (!pose) {
        engine::Debug::LogError("PlompiController: no skeleton for the slot \"" + slot + "\"");
        return;
    }
    pose->SetAttachment(slot, attachment);
}

void PlompiController::Stack(engine::Tween tween) { _destroyableTwins.push_back(tween); }

engine::Tween PlompiController::After(float seconds, Callback action) {
    // The link matters because the actions passed in often capture this; without it one could run
    // after she is gone.
    return engine::Tweens::DelayedCall(seconds, std::move(action)).SetLink(this);
}

engine::ParticleSystem* PlompiController::Particle(const std::array<engine::Ref<engine::ParticleSystem>, kColors>& table,
                                                   ColorOfPotionInVat color, const char* kind) const {
    // The row is tested before IndexOf, which cannot take a colour without one. An unknown colour
    // and an empty scene reference both end in a logged error and null, and callers then skip that
    // effect.
    engine::ParticleSystem* p = RowOf(color) ? table[IndexOf(color)].Get() : nullptr;
    if (!p) engine::Debug::LogError(std::string("PlompiController: no ") + kind + " particles for " + engine::EnumName(color));
    return p;
}

// ---- speaking ----

float PlompiController::Speak(const std::string& speech, float nextActionDelay, Callback onSpeechEnd,
                              bool isPlayingSpeech) {
    _isSpeak = true;
    if (engine::Animator* a = Animator()) a->Play(kTalkState, kTalkLayer);
    // An empty line (an ingredient without a voice line) sounds nothing and still talks briefly.
    const float d = speech.empty() ? kSilentLine : AudioController::PlaySound(speech, StreamGroup::VOICE, 1, false);
    // Two delays in a row: talking stops after d, and the callback follows nextActionDelay later.
    // If d is 2 and nextActionDelay is 0.5, it runs 2.5 seconds from now. Only the first delay is
    // put on the stack; the second does not exist until the first has fired.
    Stack(After(d, [this, nextActionDelay, onSpeechEnd = std::move(onSpeechEnd)] {
        _isSpeak = false;
        if (engine::Animator* a = Animator()) a->Play(kEmptyState, kTalkLayer);
        if (onSpeechEnd) After(nextActionDelay, onSpeechEnd);
    }));
    // The returned length comes from this separate lookup, not from d, and isPlayingSpeech affects
    // nothing else. An empty line skips the lookup and returns 0, although she talks for
    // kSilentLine.
    engine::AudioClip* clip = speech.empty() ? nullptr : QLM::LanguageAudio::GetSoundByName(speech, isPlayingSpeech);
    return clip ? clip->Length() : 0;
}

void PlompiController::SpeakSpells() {
    if (engine::Animator* a = Animator()) a->SetTrigger("witch_symbol");
    Speak(_randMagicSpells.Get(), 0, nullptr, false);
}

void PlompiController::StopSpeak(std::string speechToStop) {
    // Stops the sound and the talking animation, but not the delay Speak has stacked, so that
    // line's onSpeechEnd still runs at its planned time.
    QLM::AudioControllerBase::StopSound(speechToStop);
    _isSpeak = false;
    if (engine::Animator* a = Animator()) a->Play(kEmptyState, kTalkLayer);
}

// ---- the vat ----

void PlompiController::PutIngridToVat(Callback callBack, std::optional<ColorOfPotionInVat> /*colorOfReaction*/,
                                      bool simpleEffect) {
    AudioController::PlaySound("splash4", StreamGroup::FX, 1);
    // Uses the colour the potion has before this ingredient changes it, so it has to come before
    // ChangePotionColor.
    if (engine::ParticleSystem* splash = Particle(splashParticles, _currentPotionColor, "splash")) {
        Activate(splash, true);
        splash->Play();
        engine::Ref<engine::ParticleSystem> done(splash);
        // Linked to the splash, not to her, since the splash is all it touches; the Ref lets the
        // callback find out whether it still exists.
        engine::Tweens::DelayedCall(splash->Duration(), [done] { Activate(done.Get(), false); }).SetLink(splash);
    }
    std::string emotion;
    // The upper bound is exclusive, so one of five equally likely values, 0 to 4, gives the
    // fright. The angry owl, the demon sound and the fright trigger belong together; otherwise the
    // owl shakes and one of her ordinary emotions is drawn.
    if (NewRandom().Next(0, 5) == 0) {
        After(kOwlDelay, [this] {
            if (MainMenuOwlController* owl = _owl.Get()) owl->MakeOwlAngry();
        });
        AudioController::PlaySound("magic_demon", StreamGroup::FX, 0.7f);
        emotion = "fright";
    } else {
        After(kOwlDelay, [this] {
            if (MainMenuOwlController* owl = _owl.Get()) owl->ShakeOwl();
        });
        emotion = _randomEmotions.Get();
    }
    // The emotion is chosen now and captured by value, then triggered 1.4 seconds in, 0.4 after
    // the owl has reacted.
    After(kEmotionDelay, [this, emotion] {
        if (engine::Animator* a = Animator()) a->SetTrigger(emotion);
    });
    // Passing no colour makes the next step draw a random one.
    ChangePotionColor(std::move(callBack), std::nullopt, simpleEffect);
}

void PlompiController::LightTo(engine::Light* light, float intensity, float seconds) {
    if (!light) return;
    // The tween reads and writes the light every step, so both lambdas hold a Ref and check it
    // instead of keeping the raw pointer. The fade starts from the intensity the light has at that
    // time.
    engine::Ref<engine::Light> l(light);
    engine::Tweens::To([l] { return l ? l->intensity : 0.0f; },
                       [l](float v) {
                           if (engine::Light* x = l.Get()) x->intensity = v;
                       },
                       intensity, seconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(light);
}

void PlompiController::ChangePotionColor(Callback callBack, std::optional<ColorOfPotionInVat> colorOfreaction,
                                         bool simpleEffect) {
    ColorOfPotionInVat c;
    if (colorOfreaction) {
        c = *colorOfreaction;
    } else {
        std::vector<C> candidates = ColorCandidates(simpleEffect);
        // Taking out the current colour guarantees a visible change. The simple list keeps two
        // entries, or all three when the current colour is not among them, such as Ice; the full
        // list keeps eight. The draw below therefore has something to choose from.
        std::erase(candidates, _currentPotionColor);
        c = candidates[static_cast<size_t>(NewRandom().Next(0, static_cast<int>(candidates.size())))];
    }
    const ColorRow* row = RowOf(c);
    if (!row) {
        engine::Debug::LogError("PlompiController: no liquid colour " + engine::EnumName(c));
        // Only a colour passed in by the caller can lack a row. The potion stays as it is, but the
        // callback still runs after the usual time, so a caller waiting for it is not left
        // hanging.
        if (callBack) After(kReactionSeconds, std::move(callBack));
        return;
    }

    engine::ParticleSystem* magic = Particle(magicParticles, c, "magic");
    if (magic) {
        Activate(magic, true);
        magic->Play();
    }
    AudioController::PlaySound(row->magicSound, StreamGroup::VOICE, 0.7f);

    engine::Light* vat = _vatLight.Get();
    // The general light goes down while the vat's light goes up and takes the liquid's colour. The
    // levels restored after the magic are constants too, not the values the scene had before.
    LightTo(_directionalLight.Get(), 0.5f, kLightSeconds);
    LightTo(vat, 2.5f, kLightSeconds);
    if (vat) {
        engine::Ref<engine::Light> l(vat);
        engine::Tweens::To([l] { return l ? l->color : Color::White; },
                           [l](Color v) {
                               if (engine::Light* x = l.Get()) x->color = v;
                           },
                           row->liquid, kLightSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLink(vat);
    }
    engine::Ref<engine::ParticleSystem> magicRef(magic);
    // With a magic effect of 2 seconds, the lights start back at 2, arrive at 2.7, and the
    // particle object is switched off at 4.7. Without the effect the duration counts as 0 and the
    // lights turn back at once.
    After(magic ? magic->Duration() : 0, [this, magicRef] {
        LightTo(_directionalLight.Get(), 1.2f, kLightSeconds);
        LightTo(_vatLight.Get(), 0.8f, kLightSeconds);
        After(kLightSeconds + kMagicOffSeconds, [magicRef] { Activate(magicRef.Get(), false); });
    });

    // Has to come before _currentPotionColor is updated below, because ChangeBubleParticles
    // returns at once when the new colour equals the current one.
    ChangeBubleParticles(c);
    if (engine::SpriteRenderer* water = _potionWater.Get())
        engine::Tweens::Color(water, row->liquid, kLiquidSeconds).SetLink(water);
    if (engine::SpriteRenderer* waves = _potionWaves.Get())
        engine::Tweens::Color(waves, row->waves, kLiquidSeconds).SetLink(waves);
    _currentPotionColor = c;
    // Counted from the start of the change and independent of the magic's duration; the liquid
    // needs 2 of these 3.2 seconds to fade.
    if (callBack) After(kReactionSeconds, std::move(callBack));
}

void PlompiController::ChangeBubleParticles(ColorOfPotionInVat potionColor) {
    if (potionColor == _currentPotionColor) return;
    if (engine::ParticleSystem* old = _currentBubleParticle.Get()) {
        // With looping off, the old bubbles run out over one duration while the new ones already
        // play, instead of vanishing at once. Only then is the system stopped and its object
        // switched off.
        SetParicleLoopMode(old->GetTransform(), false);
        engine::Ref<engine::ParticleSystem> ending(old);
        After(old->Duration(), [ending] {
            if (engine::ParticleSystem* p = ending.Get()) {
                p->Stop();
                Activate(p, false);
            }
        });
    }
    engine::ParticleSystem* next = Particle(bubbleParticles, potionColor, "bubble");
    // Stored even when null, so the next change does not try to end the old bubbles a second time.
    _currentBubleParticle = next;
    if (!next) return;
    // A system that was ended earlier has had its looping switched off, so it must be turned on
    // again before it plays.
    SetParicleLoopMode(next->GetTransform(), true);
    Activate(next, true);
    next->Play();
}

void PlompiController::SetParicleLoopMode(engine::Transform* mainParticleTransform, bool loop) {
    if (!mainParticleTransform) return;
    for (engine::ParticleSystem* p :
         mainParticleTransform->GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        p->SetLoop(loop);
}

std::string PlompiController::GetLoopPotionSound(ColorOfPotionInVat colorOfPotion) {
    const ColorRow* row = RowOf(colorOfPotion);
    return row ? row->loopSound : "";
}

std::string PlompiController::GetPotionMagicEffectSound(ColorOfPotionInVat colorOfPotion) {
    const ColorRow* row = RowOf(colorOfPotion);
    return row ? row->magicSound : "";
}

// ---- animation events ----

void PlompiController::SetRandomEmotion() {
    if (engine::Animator* a = Animator()) a->SetTrigger(kThrowEmotions[engine::Random::Range(0, 4)]);
}

void PlompiController::PlayThrowEmotionSound() {
    // The sound is drawn apart from the trigger in SetRandomEmotion, so the two numbers need not
    // match.
    AudioController::PlaySound(_randomThrowEmotions.Get(), StreamGroup::FX, 1);
}

void PlompiController::PlayAfterThrowEmotionSound(std::string emotionSoundName) {
    // Stays silent while a line is being spoken, so the effect does not sound over her voice.
    if (!emotionSoundName.empty() && !_isSpeak) AudioController::PlaySound(emotionSoundName, StreamGroup::FX, 1);
}

void PlompiController::SetNextRandomIdle() {
    engine::Animator* a = Animator();
    if (!a) return;
    std::vector<int> others;
    const int current = a->GetInteger(kRandomIdle);
    // Leaves out the idle now set so that the same one never comes twice in a row: from 3 the
    // choice is 2, 4 or 5. A value outside the list leaves all four, so the list drawn from is not
    // empty.
    for (int idle : kIdles)
        if (idle != current) others.push_back(idle);
    a->SetInteger(kRandomIdle, others[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(others.size())))]);
}

// Shows whatever potionInHandName holds when the event arrives, so the name has to be set before
// the animation gets there.
void PlompiController::TakePotionInHand() { SetAttachment(kHandSlot, potionInHandName); }

void PlompiController::TakePotionWithLadle() {
    const ColorRow* row = RowOf(_currentPotionColor);
    if (engine::SpriteRenderer* ladle = _potionInLadle.Get()) {
        // _currentPotionColor is set when a change begins, so the ladle gets the final tint even
        // if the vat is still fading towards it.
        if (row) ladle->SetColor(row->liquid);
        Activate(ladle, true);
    }
    // Remembered so that pouring switches off this very system, even if the potion has changed
    // colour in the meantime.
    _currentLadleParticle = Particle(ladleParticles, _currentPotionColor, "ladle");
    if (engine::ParticleSystem* p = _currentLadleParticle.Get()) {
        Activate(p, true);
        p->Play();
    }
}

void PlompiController::PourPotionIntoBottle() {
    engine::SpriteRenderer* ladle = _potionInLadle.Get();
    if (!ladle) return;
    // Shrinks the ladle's liquid evenly to nothing in one second; the particles stay on until that
    // is done. The link to her covers the callback, which uses this.
    engine::Tweens::Scale(ladle->GetTransform(), engine::Vector3::Zero, 1)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnComplete([this] { Activate(_currentLadleParticle.Get(), false); });
}

}  // namespace game
