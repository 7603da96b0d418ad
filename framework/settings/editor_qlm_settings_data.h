#pragma once
// The authoring tools' companion of the settings asset. The game never reads it.
#include <string>

namespace QLM {

struct EditorQLMSettingsData {
    bool always_local_url_in_editor = true;
    bool project_visualisation = true;
    bool check_version_prototype = true;
    bool allow_asset_bundles_in_editor = true;
    std::string path_buffer_bundles = "Assets/BundlesStorage/CompiledBundles";
    std::string path_reses_assetbundles = "Assets/BundlesStorage/BundleResources";
    std::string name_multilanguage_sounds_folder = "MultiLanguage";
    std::string name_nonlanguage_sounds_folder = "NonLanguage";
    std::string cis_application_name;
    std::string path_game_folder = "Assets/Game";
    std::string target_editor_platform;
};

// Editor preferences; the game has no editor, so every read gives its default.
struct GetEditorPrefs {
    static bool Bool(const std::string& /*key*/, bool default_value) { return default_value; }
};

}  // namespace QLM
