#include "engine/platform/quality_settings.h"

#include <algorithm>

namespace engine {

namespace {
const std::vector<std::string> kNames = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
const int kDefaultLevel = static_cast<int>(kNames.size()) - 1;
int g_level = kDefaultLevel;
}  // namespace

const std::vector<std::string>& QualitySettings::Names() { return kNames; }
int QualitySettings::GetQualityLevel() { return g_level; }

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
    g_level = std::clamp(level, 0, static_cast<int>(kNames.size()) - 1);
}

void QualitySettings::Reset() { g_level = kDefaultLevel; }

}  // namespace engine
