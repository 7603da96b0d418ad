#include "audio/audio_l10n_module.h"

#include "audio/audio_controller_base.h"
#include "engine/core/loop.h"
#include "framework/services/startup_hooks.h"
#include "localization/init_localization.h"
#include "localization/localization_manager.h"

namespace QLM {

void RegisterAudioL10nModule(void (*adsMuteSounds)(bool)) {
    if (adsMuteSounds) AudioControllerBase::OnAdsMuteSounds += adsMuteSounds;
    static bool registered = false;
    if (registered) return;
    registered = true;
    StartupHooks::Add(engine::LoadPhase::AfterSceneLoad, StartupOrder::InitLocalization, InitLocalization::kHookName,
                      &InitLocalization::Init);
}

void ResetAudioL10nModule() {
    AudioControllerBase::Reset();
    LocalizationManager::Reset();
}

}  // namespace QLM
