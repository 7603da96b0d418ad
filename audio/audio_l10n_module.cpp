/*
 * Adds the module's start hook and type names to the framework's registries once, and resets the
 * module's runtime state without undoing that.
 */
#include "audio/audio_l10n_module.h"

#include "audio/audio_controller_base.h"
#include "audio/audio_toggle.h"
#include "audio/button_click_sound.h"
#include "audio/qlm_obsolete.h"
#include "audio/vibration.h"
#include "engine/anim/timeline_asset.h"
#include "engine/core/loop.h"
#include "engine/core/type_registry.h"
#include "framework/services/startup_hooks.h"
#include "localization/init_localization.h"
#include "localization/localization_manager.h"

namespace QLM {

void RegisterAudioL10nModule(void (*adsMuteSounds)(bool)) {
    // Stands before the registered check, so each call that passes a function subscribes it, also
    // after a reset has cleared the subscribers.
    if (adsMuteSounds) AudioControllerBase::OnAdsMuteSounds += adsMuteSounds;
    // ResetAudioL10nModule leaves this set, so the registrations below run once in a process.
    static bool registered = false;
    if (registered) return;
    registered = true;
    StartupHooks::Add(engine::LoadPhase::AfterSceneLoad, StartupOrder::InitLocalization, InitLocalization::kHookName,
                      &InitLocalization::Init);

    engine::TypeRegistry::Register<ButtonClickSound>("ButtonClickSound");
    engine::TypeRegistry::Register<AudioToggle>("AudioToggle");

    using engine::TimelineTypes;
    TimelineTypes::RegisterTrack<AudioPlayTrack>("AudioPlayTrack");
    TimelineTypes::RegisterClipAsset<AudioPlayClip>("AudioPlayClip");
    TimelineTypes::RegisterClipAsset<AudioPlayName>("AudioPlayName");
    // The prefix keeps these apart from the types with the same class names above.
    TimelineTypes::RegisterTrack<QLMObsolete::AudioPlayTrack>("QLMObsolete.AudioPlayTrack");
    TimelineTypes::RegisterClipAsset<QLMObsolete::AudioPlayClip>("QLMObsolete.AudioPlayClip");
    TimelineTypes::RegisterClipAsset<QLMObsolete::AudioPlayName>("QLMObsolete.AudioPlayName");
}

void ResetAudioL10nModule() {
    AudioControllerBase::Reset();
    Vibration::Reset();
    LocalizationManager::Reset();
}

}  // namespace QLM
