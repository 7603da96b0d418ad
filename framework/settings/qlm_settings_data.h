#pragma once
// The framework's settings asset "ProjectSettings": every framework module reads its options here
// and none writes them. A field the asset leaves out keeps the code default below; fields nothing
// reads stay part of the format so that a shipped asset keeps loading.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/reflect.h"
#include "framework/settings/audio_group_settings.h"
#include "framework/settings/language.h"
#include "framework/settings/path_info.h"
#include "framework/settings/text_format.h"
#include "framework/settings/transition_method.h"

namespace QLM {

class QLMSettingsData {
public:
    // The key code of F12 in the engine's numbering.
    static constexpr int kKeyCodeF12 = 293;

    // Analytics id of the running platform (iOS or Android), empty elsewhere.
    std::string AnalyticsId() const;
    // 1 without a version folder, the application's version number for 0, else the value itself.
    std::uint32_t GlobalAssetsVersion() const;
    // Empty without a version folder, else the loaded settings' version in decimal.
    std::string GlobalAssetsVersionFolder() const;

    void Reflect(engine::FieldVisitor& f);

    std::string click_btn_sound = "Button - Click";
    bool audio_controller_debug = false;
    Language audio_standard_lang = Language::Russian;
    std::vector<AudioGroupSettings> audio_groups = {{false, false, 0.8f}, {false, false, 1.0f}, {true, true, 0.3f}};
    std::string android_analytics_id;
    std::string ios_analytics_id;
    std::string ads_target_group;
    bool scene_loader_debug = false;
    float transition_duration = 0.5f;
    std::string first_scene_name = "MainMenu";
    std::string video_player_scene_name = "VideoPlayer";
    TransitionMethod transition_method = TransitionMethod::Tween;
    std::vector<Language> available_languages = {Language::English, Language::Russian};
    std::vector<Language> localized_local_storage;
    TextFormat locale_text_format = TextFormat::none;
    PathInfo localized_text_path{"LanguageText/Text", ""};
    // Seconds a text table download may take; a slower one is a failed download.
    float text_download_timeout = 10.0f;
    bool asset_bundle_storage_enabled = false;
    std::string global_bundle_storage_path;
    std::uint32_t custom_global_assets_version = PathInfo::without_version_folder;
    std::vector<PathInfo> asssetbundle_pathes;
    std::uint8_t popul_notify_style = 1;
    std::string popul_notify_background_res;
    bool experimental_logic = false;
    bool portrait_orientation_only = false;
    bool static_awake_initialization = true;
    int resized_capture_hotkey = kKeyCodeF12;  // input seam: the engine's KeyCode once it has one
    bool locking_capture_aspects = false;
    // The developer window's access code, four decimal digits. Empty or malformed, no input opens
    // the window; the shipped asset sets it.
    std::string hidden_information_code;
};

}  // namespace QLM
