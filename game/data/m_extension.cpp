/*
 * Sets transforms and image alpha, and runs the characters' talking mouths. Speak records the
 * sound and a delayed call under the animator's handle, and that call reaches EndTalk, which
 * silences the mouth and runs the callback. StopSpeak ends the same record early. The static map
 * behind Talks is the shared state, and a non-empty sound name in a record is what marks its
 * animator as speaking; a record stays in the map after its talk is over.
 */
#include "game/data/m_extension.h"

#include <exception>
#include <map>
#include <utility>

#include "audio/audio_controller.h"
#include "audio/language_audio.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace game::MExtension {

namespace {

constexpr const char* kMouthState = "only_mouth";
constexpr const char* kSilentState = "empty";
constexpr int kMouthLayer = 1;

// What an animator is speaking and its pending end-of-talk call, kept by the animator's handle so
// that a destroyed animator is never touched and a reused address is never mistaken for it.
struct Talk {
    engine::Ref<engine::Animator> animator;
    std::string sound;
    engine::Tween end;
};

using TalkKey = std::pair<std::uint32_t, std::uint32_t>;

// A std::map keeps its entries in place, so the reference Speak holds stays valid when other
// animators are added.
std::map<TalkKey, Talk>& Talks() {
    static std::map<TalkKey, Talk> talks;
    return talks;
}

TalkKey KeyOf(const engine::Animator* animator) { return {animator->Id().index, animator->Id().generation}; }

Talk* FindTalk(const engine::Animator* animator) {
    auto it = Talks().find(KeyOf(animator));
    return it == Talks().end() ? nullptr : &it->second;
}

// Called at the start of Speak, so records of destroyed animators are kept until the next talk
// begins.
void ForgetGoneAnimators() { std::erase_if(Talks(), [](const auto& entry) { return !entry.second.animator; }); }

void EndTalk(const engine::Ref<engine::Animator>& handle, const engine::Action<>& callBack) {
    try {
        engine::Animator* animator = handle.Get();
        // The animator may be destroyed between scheduling and firing; then neither the mouth nor
        // the callback is touched.
        if (!animator) return;
        animator->Play(kSilentState, kMouthLayer);
        // The record is closed before the callback runs, so a callback that calls Speak on the
        // same animator starts a new talk instead of interrupting this one. The mouth is silenced
        // earlier for the same reason: done afterwards, it would shut the mouth of the new talk.
        if (Talk* talk = FindTalk(animator)) talk->sound.clear();
        if (!callBack.IsEmpty()) callBack();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}

}  // namespace

// The setters and ResetTransfrom use the pointer directly, so transform must not be null.
void Extension::SetPosition(engine::Transform* transform, const engine::Vector3& vector) { transform->SetPosition(vector); }
void Extension::SetPosition(engine::Transform* transform, float x, float y, float z) { SetPosition(transform, {x, y, z}); }
void Extension::SetRotation(engine::Transform* transform, const engine::Vector3& vector) {
    transform->SetEulerAngles(vector);
}
void Extension::SetRotation(engine::Transform* transform, float x, float y, float z) { SetRotation(transform, {x, y, z}); }
void Extension::SetScale(engine::Transform* transform, const engine::Vector3& vector) { transform->SetLocalScale(vector); }
void Extension::SetScale(engine::Transform* transform, float x, float y, float z) { SetScale(transform, {x, y, z}); }

void Extension::ResetTransfrom(engine::Transform* transform) {
    transform->SetPosition(engine::Vector3::Zero);
    transform->SetEulerAngles(engine::Vector3::Zero);
    transform->SetLocalScale(engine::Vector3::One);
}

void Extension::Fade(engine::Image* image, float a) {
    // c is a copy, so the changed alpha takes effect only through SetColor.
    engine::Color c = image->GetColor();
    c.a = a;
    image->SetColor(c);
}

engine::SystemRandom& Extension::SharedRandom() {
    // Built once, on first use. The cast keeps the low 32 bits of the millisecond count, so
    // 4294967301 gives the seed 5.
    static engine::SystemRandom random(static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count()));
    return random;
}

float Extension::Speak(engine::Animator* animator, const std::string& sound, const engine::Action<>& callBack) {
    if (!animator) return 0;
    ForgetGoneAnimators();
    // Creates an empty record for an animator that has not spoken yet, which the test below then
    // skips.
    Talk& talk = Talks()[KeyOf(animator)];
    talk.animator = animator;
    if (!talk.sound.empty()) {
        QLM::AudioControllerBase::StopSound(talk.sound);
        // Without this, the earlier talk's delayed call would close the mouth in the middle of the
        // new sound.
        talk.end.Kill();
    }
    animator->Play(kMouthState, kMouthLayer);
    talk.sound = sound;
    const float seconds_left = QLM::AudioController::PlaySound(sound, QLM::StreamGroup::FX, 1, false);
    // The delayed call captures a handle and not the raw pointer, so EndTalk can tell whether the
    // animator still exists.
    engine::Ref<engine::Animator> handle(animator);
    talk.end = engine::Tweens::DelayedCall(seconds_left, [handle, callBack] { EndTalk(handle, callBack); })
                   .SetLink(animator);
    engine::AudioClip* clip = QLM::LanguageAudio::GetSoundByName(sound, true);
    // The clip's length and the delay used above come from different calls, so the return value is
    // not necessarily the time until callBack runs.
    return clip ? clip->Length() : 0;
}

void Extension::StopSpeak(engine::Animator* animator) {
    if (!animator) return;
    Talk* talk = FindTalk(animator);
    if (!talk) return;
    if (!talk->sound.empty()) {
        animator->Play(kSilentState, kMouthLayer);
        QLM::AudioControllerBase::StopSound(talk->sound);
        talk->sound.clear();
    }
    // Otherwise the pending EndTalk would still fire after the stop and run the callback.
    if (talk->end.IsActive()) talk->end.Kill();
}

bool Extension::IsSpeaking(const engine::Animator* animator) {
    const Talk* talk = animator ? FindTalk(animator) : nullptr;
    return talk && !talk->sound.empty();
}

}  // namespace game::MExtension
