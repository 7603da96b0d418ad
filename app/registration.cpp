/*
 * Gathers the start-up and reset calls of the engine and the modules, so that a run needs one call
 * for each. The runner calls RegisterAll once the data folder, the preferences and the start scene
 * are set, and before the driver is installed and the first scene loads. Simulated device parts
 * are installed after the modules, under the class paths those modules' own code names.
 */
#include "registration.h"

#include "audio/audio_l10n_module.h"
#include "audio/vibration.h"
#include "engine/engine_reset.h"
#include "engine/engine_types.h"
#include "engine/platform/android_player.h"
#include "engine/platform/simulated_notifications.h"
#include "engine/platform/simulated_vibrator.h"
#include "framework/framework_module.h"
#include "game/data/game_data_module.h"
#include "game/laboratory/laboratory_module.h"
#include "game/minigames/minigames_module.h"
#include "game/navigation/navigation_module.h"
#include "game/shop/shop_module.h"
#include "localization/localization_module.h"
#include "services/ads/ads_interop.h"
#include "services/ads/ads_module.h"
#include "services/analytics/analytics_module.h"
#include "services/devtools/devtools_module.h"
#include "services/notifications/native_notifications.h"
#include "services/notifications/notifications_module.h"
#include "services/rateme/rate_me_plugin_module.h"

namespace app {

void RegisterAll() {
    // The engine's own types go in ahead of the modules' types.
    engine::RegisterEngineTypes();
    QLM::RegisterFrameworkModule();
    // The audio module receives the ads mute function as a pointer, so the two are tied together
    // here.
    QLM::RegisterAudioL10nModule(&QLM::AdsInterop::SetMuteSounds);
    game::RegisterGameDataModule();
    game::RegisterNavigationModule();
    game::RegisterShopModule();
    game::RegisterLaboratoryModule();
    game::RegisterMiniGamesModule();
    QLM::RegisterLocalizationModule();
    QLM::RegisterAdsModule();
    QLM::RegisterAnalyticsModule();
    QLM::RegisterNotificationsModule();
    RateMePlugin::RegisterRateMeModule();
    QLM::RegisterDevtoolsModule();
    // The device's vibrator, where the game's vibration plug-in looks for it.
    engine::SimulatedVibrator::Install(QLM::Vibration::native_class_path);
    // The player's activity and the notification plug-in, where the game's notifications look.
    engine::AndroidPlayer::Install();
    // The path comes from the plug-in's own constant, so both sides keep using the same name if it
    // changes.
    engine::SimulatedNotifications::Install(QLM::NativeNotifications::kClassPath);
}

void ResetAll() {
    engine::ResetEngineState();
    QLM::ResetFrameworkModule();
    QLM::ResetAudioL10nModule();
    QLM::ResetAdsModule();
    QLM::ResetAnalyticsModule();
    QLM::ResetNotificationsModule();
}

}  // namespace app
