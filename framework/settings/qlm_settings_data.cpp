/*
 * Derives values from the settings record and maps its fields to the keys of the stored asset. The
 * version methods both test custom_global_assets_version for the largest 32-bit value, 4294967295,
 * which means no version folder. QLMSettings runs Reflect both to parse and to write, so the one
 * list of keys serves both directions.
 */
#include "framework/settings/qlm_settings_data.h"

#include "engine/platform/application.h"
#include "framework/services/const_settings.h"
#include "framework/services/utils.h"
#include "framework/settings/qlm_settings.h"

namespace QLM {

std::string QLMSettingsData::AnalyticsId() const {
    switch (Utils::GetTargetPlatform()) {
        case engine::RuntimePlatform::IPhonePlayer: return ios_analytics_id;
        case engine::RuntimePlatform::Android: return android_analytics_id;
        default: return {};
    }
}

std::uint32_t QLMSettingsData::GlobalAssetsVersion() const {
    // The marker has to be caught before the last return, or 4294967295 would be given out as a
    // version. A stored 7 passes both tests and comes back as 7.
    if (custom_global_assets_version == PathInfo::without_version_folder) return 1;
    if (custom_global_assets_version == 0) return ConstSettings::GetVersionNumber();
    return custom_global_assets_version;
}

std::string QLMSettingsData::GlobalAssetsVersionFolder() const {
    if (custom_global_assets_version == PathInfo::without_version_folder) return {};
    // This record's own field decides whether there is a folder, but the number comes from the
    // loaded settings, so the call can trigger the first load of the asset.
    return std::to_string(QLMSettings::Settings().GlobalAssetsVersion());
}

// A field missing from this list is neither read nor written. Renaming a key makes assets stored
// under the old one fall back to the default.
void QLMSettingsData::Reflect(engine::FieldVisitor& f) {
    f("click_btn_sound", click_btn_sound);
    f("audio_controller_debug", audio_controller_debug);
    f("audio_standard_lang", audio_standard_lang);
    f("audio_groups", audio_groups);
    f("android_analytics_id", android_analytics_id);
    f("ios_analytics_id", ios_analytics_id);
    f("ads_target_group", ads_target_group);
    f("scene_loader_debug", scene_loader_debug);
    f("transition_duration", transition_duration);
    f("first_scene_name", first_scene_name);
    f("video_player_scene_name", video_player_scene_name);
    f("transition_method", transition_method);
    f("available_languages", available_languages);
    f("localized_local_storage", localized_local_storage);
    f("locale_text_format", locale_text_format);
    f("localized_text_path", localized_text_path);
    f("text_download_timeout", text_download_timeout);
    f("asset_bundle_storage_enabled", asset_bundle_storage_enabled);
    f("global_bundle_storage_path", global_bundle_storage_path);
    f("custom_global_assets_version", custom_global_assets_version);
    // The key is matched as spelled here, so correcting it would drop the list from assets already
    // stored.
    f("asssetbundle_pathes", asssetbundle_pathes);
    f("popul_notify_style", popul_notify_style);
    f("popul_notify_background_res", popul_notify_background_res);
    f("experimental_logic", experimental_logic);
    f("portrait_orientation_only", portrait_orientation_only);
    f("static_awake_initialization", static_awake_initialization);
    f("resized_capture_hotkey", resized_capture_hotkey);
    f("locking_capture_aspects", locking_capture_aspects);
    f("hidden_information_code", hidden_information_code);
}

}  // namespace QLM
