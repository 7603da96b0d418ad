#pragma once
// Registers the audio and localization module: the start hook of localization, the audio controls
// and the sequencer's audio track and clips. Calling it again does nothing. `adsMuteSounds`, when
// given, receives the ads sound mute flag the audio engine writes (the ads layer sits above this
// module and hands its setter in).
namespace QLM {

void RegisterAudioL10nModule(void (*adsMuteSounds)(bool) = nullptr);

// The audio engine back to not started, vibration's switch unread and localization without storage
// or text table, all without subscribers; the start hook stays. Between tests, after the
// framework's reset; the game never calls it.
void ResetAudioL10nModule();

}  // namespace QLM
