#pragma once
// Steps through the engine's quality levels with two buttons and a fill bar, and remembers the
// chosen level under "QualitySettingsLevel". The level is applied when the menu closes. The bar
// fills level / highest level (full with a single level).
#include <string>

#include "engine/core/behaviour.h"

namespace engine {
class PointerEventData;
class RectTransform;
class Text;
}  // namespace engine

namespace QLM {

class PointerClickHandler;

class QualitySettingsMenu : public engine::Behaviour {
public:
    static constexpr const char* settingLevelPref = "QualitySettingsLevel";

    void Reflect(engine::FieldVisitor& f) override;
    // The stored level is applied (a stored level outside the engine's is clamped, logged).
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows the level and stores it (the store is not saved here).
    void SetLevel(int level);
    void IncreaseLevel(engine::PointerEventData& data);
    void DecreseLevel(engine::PointerEventData& data);
    // The engine's name of the level.
    virtual std::string GetLevelName(int level);

    engine::Ref<engine::Text> levelName;
    engine::Ref<engine::RectTransform> fillProgress;
    engine::Ref<PointerClickHandler> increaseLevel;
    engine::Ref<PointerClickHandler> decreaseLevel;
    int targetLevel = 0;
    int levelCount = 0;  // the highest level index
};

}  // namespace QLM
