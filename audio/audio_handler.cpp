/*
 * Collects the settings of a play request and turns them into a running sound. Until the handle
 * plays, the setters write the request's fields; while it plays they go to the handle or are
 * refused, and afterwards they write the fields again. InternalStart checks the clips, the gate
 * and the group in that order, then either reuses a sound that plays already or hands the request
 * to a stream.
 */
#include "audio/audio_handler.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_controller_base.h"
#include "audio/audio_stream.h"
#include "audio/audio_stream_container.h"
#include "engine/core/time.h"
#include "framework/services/next_frame_call.h"

namespace QLM {

AudioHandler::AudioHandler(const std::vector<engine::AudioClip*>& clips) {
    audio_clips.reserve(clips.size());
    // A null clip keeps its place, so interval i still belongs to clip i.
    for (engine::AudioClip* clip : clips) audio_clips.emplace_back(clip);
}

bool AudioHandler::isSoundStarted() const { return playingSound.IsPlaying(); }

bool AudioHandler::CheckAllowSetBefore(const char* variable_name) const {
    if (!isSoundStarted()) return false;
    AudioControllerBase::LogMessage(std::string("Can't be changed ") + variable_name + " after start", true);
    return true;
}

// ---- configuration ----

AudioHandler& AudioHandler::Group(int group_index) {
    if (!CheckAllowSetBefore("Group")) stream_group_id = group_index;
    return *this;
}

AudioHandler& AudioHandler::Volume(float value) {
    if (isSoundStarted())
        playingSound.Volume(value);
    else
        volume = value < 0 ? 1.0f : value;
    return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool allow) {
    if (!CheckAllowSetBefore("AllowDuplicate")) duplicates_allowed = allow;
    return *this;
}

AudioHandler& AudioHandler::Loop(bool value) {
    if (isSoundStarted()) {
        playingSound.Loop(value);
        return *this;
    }
    loop = value;
    // Both are set, since InternalStart passes repeats to a running sequence and loop to a running
    // single sound.
    repeats = value ? -1 : 0;
    return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
    if (isSoundStarted())
        playingSound.Pitch(value);
    else
        pitch = value;
    return *this;
}

AudioHandler& AudioHandler::OnComplete(const Callback& action) {
    if (isSoundStarted())
        playingSound.OnComplete(action);
    else if (!action.IsEmpty())
        complete_action.push_back(action);
    return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool value) {
    if (!CheckAllowSetBefore("Ignore Pause")) ignore_pause = value;
    return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> values) {
    if (!CheckAllowSetBefore("Intervals")) intervals = std::move(values);
    return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& values) {
    if (CheckAllowSetBefore("Intervals") || values.empty()) return *this;
    if (intervals.empty()) {
        intervals = values;
        return *this;
    }
    // Pauses 1, 2, 3 plus 0.5, 0.5 give 1.5, 2.5, 3; values beyond the pauses already set are
    // dropped.
    for (size_t i = 0; i < std::min(intervals.size(), values.size()); ++i) intervals[i] += values[i];
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(const std::string& group) {
    if (isSoundStarted())
        playingSound.MixerGroup(group);
    else
        mixer_group = group;
    return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds) {
    if (!CheckAllowSetBefore("StartTime")) start_time = seconds;
    return *this;
}

// With clips of 2 and 3 seconds, pitch 2, pauses 0 and 0.5 and a frame of 0.02, the sum is 0.1 +
// 1.02 + 2.02 = 3.14. The sign of the pitch does not change the length.
float AudioHandler::CalculateFullLength() const {
    const float speed = std::fabs(pitch) > 0 ? std::fabs(pitch) : 1.0f;  // a pitch of 0 counts as 1
    float total = 0.1f;
    float pending = 0;
    for (size_t i = 0; i < audio_clips.size(); ++i) {
        // The pause before a missing clip is carried to the next one present, or added at the end
        // when none follows.
        if (i < intervals.size()) pending += intervals[i];
        if (engine::AudioClip* clip = audio_clips[i].Get()) {
            total += pending + clip->Length() / speed + engine::Time::DeltaTime();
            pending = 0;
        }
    }
    return total + pending;
}

void AudioHandler::Reflect(engine::FieldVisitor& f) {
    f("loop", loop);
    f("volume", volume);
    f("stream_group_id", stream_group_id);
    f("duplicates_allowed", duplicates_allowed);
}

// ---- starting ----

PlayingSound AudioHandler::Start(engine::AudioSource* source) { return InternalStart(source); }

PlayingSound AudioHandler::InternalStart(engine::AudioSource* source) {
    // Emptied first, so the refusals below return an empty handle.
    playingSound = PlayingSound::Empty;
    if (audio_clips.empty()) {
        // With nothing to play, the end actions are queued for the next frame and do not run
        // inside the caller's Start. The clear keeps a second Start from queuing them again.
        for (const Callback& action : complete_action) NextFrameCall::Add(action);
        complete_action.clear();
        return playingSound;
    }
    // While a transition covers the screen sounds are refused silently; nothing is retried.
    if (!AudioControllerBase::IsValidPlay()) return playingSound;
    AudioStreamContainer* group = AudioControllerBase::GetGroup(stream_group_id);
    if (!group) return playingSound;

    // Only the first clip's name is compared, also for a sequence.
    if (engine::AudioClip* first = audio_clips.front().Get(); !duplicates_allowed && first) {
        PlayingSound running = group->GetPlaying(first->Name());
        if (running.IsPlaying()) {
            // The sound that plays already takes this request's settings; it is not restarted.
            for (const Callback& action : complete_action) running.OnComplete(action);
            // Defaults are passed on too: a request without a volume of its own sends 1 to the
            // running sound.
            running.Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
            if (running.IsSequence())
                running.Loops(repeats);
            else
                running.Loop(loop);
            playingSound = running;
            return playingSound;
        }
    }

    group->OnPrepareNewSound();
    std::shared_ptr<AudioStream> stream = source ? AudioStream::Create(source, group) : group->GetEmpty();
    // One clip with repeats of -1, 0 or 1 is a single play. Three passes, or even one interval of
    // 0, make it a sequence.
    const bool single = audio_clips.size() <= 1 && repeats <= 1 && intervals.empty();
    playingSound = stream->Play(*this, single);
    complete_action.clear();  // the wrapper owns them now
    return playingSound;
}

}  // namespace QLM
