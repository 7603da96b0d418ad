/*
 * Builds the handle from a weak pointer to an AudioStream and the serial of the play it was made
 * for. Usable() is the gate for reading and changing the sound: it yields the wrapper only while
 * it exists, is playing and still has that serial. Setters do nothing when the gate is shut,
 * whereas OnComplete and OnStop pass their callback to NextFrameCall.
 */
#include "audio/playing_sound.h"

#include <functional>

#include "audio/audio_controller_base.h"
#include "audio/audio_sequence_stream.h"
#include "audio/audio_stream.h"
#include "framework/services/next_frame_call.h"

namespace QLM {

const PlayingSound PlayingSound::Empty;

PlayingSound::PlayingSound(const std::shared_ptr<AudioStream>& stream) {
    // An idle wrapper leaves the handle as default-built: no pointer, serial 0, warnings off.
    if (!stream || !stream->playing()) return;
    stream_ = stream;
    serial_ = stream->play_serial();
    allowWarnings = true;
}

std::shared_ptr<AudioStream> PlayingSound::Usable() const {
    auto s = stream_.lock();
    // A handle with serial 7 gets null once its wrapper is on play 8, even though the wrapper is
    // playing again.
    return s && s->playing() && s->play_serial() == serial_ ? s : nullptr;
}

bool PlayingSound::CheckAllow() const {
    if (Usable()) return true;
    if (allowWarnings) AudioControllerBase::LogMessage("Can not access the stream because it is already completed!");
    return false;
}

// ---- reading ----

float PlayingSound::TimeLeft() const { return CheckAllow() ? Usable()->GetTimeLeft() : 0.1f; }

bool PlayingSound::IsPlaying() const { return Usable() != nullptr; }

bool PlayingSound::IsSequence() const {
    auto s = Usable();
    return s && s->IsSequence();
}

int PlayingSound::Loops() const {
    auto s = Usable();
    if (!s) return 0;
    if (AudioSequenceStream* sequence = s->sequence_playing()) return sequence->repeats;
    return s->src() && s->src()->Loop() ? -1 : 0;
}

// ---- the running sound ----

PlayingSound& PlayingSound::Volume(float value) {
    if (auto s = Usable()) s->SetVolume(value < 0 ? 1.0f : value);
    return *this;
}

PlayingSound& PlayingSound::Pitch(float value) {
    if (auto s = Usable()) s->SetPitch(value);
    return *this;
}

PlayingSound& PlayingSound::MixerGroup(const std::string& group) {
    if (auto s = Usable()) s->SetOutputMixerGroup(group);
    return *this;
}

PlayingSound& PlayingSound::Loops(int n) {
    if (auto s = Usable()) s->SetLoops(n);
    return *this;
}

PlayingSound& PlayingSound::Loop(bool loop) { return Loops(loop ? -1 : 0); }

PlayingSound& PlayingSound::OnComplete(const Callback& action) {
    if (action.IsEmpty()) return *this;
    // A late callback runs even if the sound was stopped rather than ended by itself, since a
    // spent handle cannot tell the two apart.
    if (auto s = Usable())
        s->AddCompleteAction(action);
    else
        NextFrameCall::Add(action);
    return *this;
}

PlayingSound& PlayingSound::OnStop(const Callback& action) {
    if (action.IsEmpty()) return *this;
    if (auto s = Usable())
        s->OnStop() += action;
    else
        NextFrameCall::Add(action);
    return *this;
}

PlayingSound& PlayingSound::Stop() {
    if (auto s = Usable()) s->Stop();
    return *this;
}

// Lets go of the pointer only; the sound itself plays on.
void PlayingSound::Dispose() { stream_.reset(); }

engine::Yield PlayingSound::Wait() const {
    // The condition holds its own copy of the handle, so it does not depend on this object's
    // lifetime, and the weak pointer inside keeps no stream alive.
    return engine::Until([handle = *this] { return !handle.IsPlaying() && AudioControllerBase::IsValidPlay(); });
}

// Two empty handles compare null with null and are equal here, while Equals gives false for them.
bool PlayingSound::operator==(const PlayingSound& other) const { return Usable() == other.Usable(); }

bool PlayingSound::Equals(const PlayingSound& other) const {
    auto s = Usable();
    return s && s == other.Usable();
}

// The hash changes to that of a null pointer when the sound stops, so a handle cannot serve as a
// hashed key beyond that moment.
std::size_t PlayingSound::GetHashCode() const { return std::hash<const AudioStream*>()(Usable().get()); }

AudioStream* PlayingSound::stream() const { return Usable().get(); }

}  // namespace QLM
