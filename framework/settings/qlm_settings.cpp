#include "framework/settings/qlm_settings.h"

#include <memory>

#include "engine/core/debug.h"
#include "engine/data/resources.h"
#include "framework/services/awake_static.h"
#include "framework/services/utils.h"

namespace QLM {

namespace {

// Names the asset in messages about its fields.
constexpr const char* kSource = "QLMSettings: ProjectSettings";

// Never throws: a throwing first read would leave the settings unread, and every later access
// would read the asset again.
std::unique_ptr<QLMSettingsData> Load() {
    auto data = std::make_unique<QLMSettingsData>(
        Utils::CreateScriptableAsset<QLMSettingsData>(QLMSettings::kResourceName, false));
    try {
        if (auto* asset = engine::Resources::Load<engine::TextAsset>(QLMSettings::kResourceName)) {
            if (!QLMSettings::Parse(asset->Text(), *data, kSource))
                engine::Debug::LogError(
                    "QLMSettings: the asset \"ProjectSettings\" is not readable; the defaults apply");
        }
    } catch (const std::exception& e) {  // Parse leaves `data` untouched when it throws
        engine::Debug::LogError(std::string("QLMSettings: reading \"ProjectSettings\" failed (") + e.what() +
                                "); the defaults apply");
    }
    AwakeStatic::SetEnabled(data->static_awake_initialization);
    return data;
}

std::unique_ptr<QLMSettingsData>& Loaded() {
    static auto* container = new std::unique_ptr<QLMSettingsData>();  // read-only once loaded
    return *container;
}

}  // namespace

const QLMSettingsData& QLMSettings::Settings() {
    auto& loaded = Loaded();
    if (!loaded) loaded = Load();
    return *loaded;
}

void QLMSettings::Reset() {
    Loaded().reset();
    AwakeStatic::SetEnabled(true);
}

bool QLMSettings::Parse(const std::string& text, QLMSettingsData& out, const std::string& source) {
    engine::Json json = engine::Json::parse(text, nullptr, false, true);
    if (json.is_discarded() || !json.is_object()) return false;
    QLMSettingsData parsed = out;
    engine::FieldVisitor f(engine::FieldVisitor::Mode::Load, &json, nullptr, source);
    parsed.Reflect(f);
    out = std::move(parsed);
    return true;
}

std::string QLMSettings::Write(const QLMSettingsData& data) {
    engine::Json json = engine::Json::object();
    engine::FieldVisitor f(engine::FieldVisitor::Mode::Save, &json, nullptr);
    QLMSettingsData copy = data;  // Reflect visits without changing anything, but takes a non-const record
    copy.Reflect(f);
    return json.dump(2);
}

}  // namespace QLM
