#pragma once
// The handle of a started sound. Its value as a number is the seconds the sound has left, which
// callers use as the delay of their next step; 0.1 once the sound has stopped or when it never
// started (`PlayingSound::Empty`). Copies are cheap and all see the same sound; every handle of a
// sound empties itself when the sound stops, also when its source is later reused.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/action.h"
#include "engine/core/routine.h"

namespace QLM {

class AudioStream;

class PlayingSound {
public:
    using Callback = engine::Action<>;

    // The handle of every refused or empty request: no sound, no warnings.
    static const PlayingSound Empty;

    PlayingSound() = default;
    // A handle of the wrapper's running sound; empty for none or an idle wrapper.
    explicit PlayingSound(const std::shared_ptr<AudioStream>& stream);

    // ---- reading ----
    // The wrapper's time left while the sound runs, else 0.1.
    float TimeLeft() const;
    operator float() const { return TimeLeft(); }
    bool IsPlaying() const;
    bool IsSequence() const;
    // 0 when stopped; a sequence's remaining passes; -1 for a looping single play, else 0.
    int Loops() const;

    // ---- the running sound (no effect once it has stopped, unless said) ----
    // A negative volume counts as 1.
    PlayingSound& Volume(float value);
    PlayingSound& Pitch(float value);
    PlayingSound& MixerGroup(const std::string& group);
    PlayingSound& Loops(int n);
    PlayingSound& Loop(bool loop);
    // Called when the sound ends by itself; after the end it is called on the next frame.
    PlayingSound& OnComplete(const Callback& action);
    // Called when the sound stops for any reason; after the stop it is called on the next frame.
    PlayingSound& OnStop(const Callback& action);
    // Stops the sound at once, which empties every handle of it.
    PlayingSound& Stop();
    // Empties this handle.
    void Dispose();

    // Whether the sound runs; a handle of a started sound that has stopped says so (audio debug log).
    bool CheckAllow() const;
    // For routines: waits while the sound runs, then while the engine refuses new sounds.
    engine::Yield Wait() const;

    // Two handles are equal when both are empty or both hold the same running sound.
    bool operator==(const PlayingSound& other) const;
    // True when the other handle holds a sound and it is this handle's sound.
    bool Equals(const PlayingSound& other) const;
    std::size_t GetHashCode() const;

    // The wrapper while the sound runs, else null. Valid within the current call only.
    AudioStream* stream() const;

    // Set for handles of started sounds: using them after the end logs an informational message.
    bool allowWarnings = false;

private:
    std::shared_ptr<AudioStream> Usable() const;

    std::weak_ptr<AudioStream> stream_;
    unsigned serial_ = 0;  // which play of the wrapper this handle belongs to
};

}  // namespace QLM
