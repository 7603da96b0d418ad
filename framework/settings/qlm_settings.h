#pragma once
// The settings asset, loaded from the resource folder as "ProjectSettings" on first use and kept
// for the life of the process: read once, whatever it holds (tests drop it with Reset). The first
// load also sets the start-up gate's switch.
#include <string>

#include "framework/settings/qlm_settings_data.h"

namespace QLM {

class QLMSettings {
public:
    static constexpr const char* kResourceName = "ProjectSettings";

    // The loaded asset; the code defaults when the resource is missing.
    static const QLMSettingsData& Settings();
    static bool AllowedAssetBundles() { return Settings().asset_bundle_storage_enabled; }

    // The asset's stored form (JSON, comments allowed) into `out`; fields it leaves out keep their
    // values, and so does a field of the wrong type or out of range, logged as an error naming
    // `source` and the field. False, with `out` untouched, when the text is not a JSON object.
    static bool Parse(const std::string& text, QLMSettingsData& out, const std::string& source = kResourceName);
    // The stored form of the asset.
    static std::string Write(const QLMSettingsData& data);

    // Forgets the loaded asset and opens the gate again, so the next use reads the asset anew
    // (between tests). A reference from Settings() does not outlive it.
    static void Reset();
};

}  // namespace QLM
