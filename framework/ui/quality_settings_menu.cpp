/*
 * Holds the player's choice in targetLevel while the menu is open and hands it to the engine on
 * disable, so stepping through the levels does not switch quality each time. Awake restores the
 * stored level and connects the buttons, and OnEnable then starts from the engine's level. Every
 * button step goes through SetLevel, which keeps the display and the stored preference in line.
 */
#include "framework/ui/quality_settings_menu.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/data/prefs.h"
#include "engine/data/reflect.h"
#include "engine/platform/quality_settings.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/pointer_click_handler.h"

namespace QLM {

void QualitySettingsMenu::Reflect(engine::FieldVisitor& f) {
    f("levelName", levelName);
    f("fillProgress", fillProgress);
    f("increaseLevel", increaseLevel);
    f("decreaseLevel", decreaseLevel);
    f("targetLevel", targetLevel);
    f("levelCount", levelCount);
}

void QualitySettingsMenu::Awake() {
    const int current = engine::QualitySettings::GetQualityLevel();
    // Levels count from 0, so four names give a highest level of 3.
    const int highest = static_cast<int>(engine::QualitySettings::Names().size()) - 1;
    int stored = engine::Prefs::GetInt(settingLevelPref, current);
    if (stored < 0 || stored > highest) {
        engine::Debug::LogWarning("QualitySettingsMenu: the stored level " + std::to_string(stored) +
                                  " is outside 0.." + std::to_string(highest) + "; clamped");
        stored = std::clamp(stored, 0, highest);
    }
    // Must happen before OnEnable, which reads the engine's level back and stores it; otherwise
    // the remembered choice would be overwritten there.
    if (stored != current) engine::QualitySettings::SetQualityLevel(stored, false);
    levelCount = highest;
    if (increaseLevel)
        increaseLevel->OnClick(engine::Action<engine::PointerEventData&>(this, &QualitySettingsMenu::IncreaseLevel));
    if (decreaseLevel)
        decreaseLevel->OnClick(engine::Action<engine::PointerEventData&>(this, &QualitySettingsMenu::DecreseLevel));
}

void QualitySettingsMenu::OnEnable() { SetLevel(engine::QualitySettings::GetQualityLevel()); }

void QualitySettingsMenu::OnDisable() { engine::QualitySettings::SetQualityLevel(targetLevel, true); }

void QualitySettingsMenu::SetLevel(int level) {
    targetLevel = level;
    // With a highest level of 3, level 1 fills a third of the bar. The check also avoids dividing
    // by zero.
    const float fill = levelCount > 0 ? static_cast<float>(level) / static_cast<float>(levelCount) : 1.0f;
    if (fillProgress) fillProgress->SetAnchorMax({fill, 1});
    if (levelName) levelName->SetText(GetLevelName(level));
    engine::Prefs::SetInt(settingLevelPref, level);
}

void QualitySettingsMenu::IncreaseLevel(engine::PointerEventData& /*data*/) {
    // At the highest level the click changes nothing, so targetLevel stays within the engine's
    // levels.
    if (targetLevel < levelCount) SetLevel(targetLevel + 1);
}

void QualitySettingsMenu::DecreseLevel(engine::PointerEventData& /*data*/) {
    if (targetLevel > 0) SetLevel(targetLevel - 1);
}

std::string QualitySettingsMenu::GetLevelName(int level) {
    const auto& names = engine::QualitySettings::Names();
    return level >= 0 && level < static_cast<int>(names.size()) ? names[static_cast<size_t>(level)] : std::string();
}

}  // namespace QLM
