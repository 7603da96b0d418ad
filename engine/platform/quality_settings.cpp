/*
 * Keeps the level names and the current level in two file-level variables. Both setters end in the
 * same clamp, so the level remains a valid index into Names().
 */
#include "engine/platform/quality_settings.h"

#include <algorithm>

#include "engine/core/debug.h"

namespace engine {

namespace {
const std::vector<std::string> kNames = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
// Reads the size of kNames, which must therefore be defined above: six names give level 5.
const int kDefaultLevel = static_cast<int>(kNames.size()) - 1;
std::vector<std::string> g_names = kNames;
int g_level = kDefaultLevel;
}  // namespace

const std::vector<std::string>& QualitySettings::Names() { return g_names; }
int QualitySettings::GetQualityLevel() { return g_level; }

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
    g_level = std::clamp(level, 0, static_cast<int>(g_names.size()) - 1);
}

void QualitySettings::SetNames(std::vector<std::string> names) {
    // With no names the clamp's upper bound would be -1, below its lower bound 0, which std::clamp
    // does not permit.
    if (names.empty()) {
        Debug::LogWarning("QualitySettings: a list of no levels is refused");
        return;
    }
    g_names = std::move(names);
    // Fits the old level to the new list: level 5 with three names becomes 2.
    SetQualityLevel(g_level);
}

void QualitySettings::Reset() {
    g_names = kNames;
    g_level = kDefaultLevel;
}

}  // namespace engine
