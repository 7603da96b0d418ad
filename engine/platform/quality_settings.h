#pragma once
// The engine's quality levels. The level only tells the game what the player chose (the 2D
// renderer draws the same at every level); it starts at the highest one, "Ultra", until the
// game's quality menu replaces it with the stored choice.
#include <string>
#include <vector>

namespace engine {

class QualitySettings {
public:
    // "Very Low", "Low", "Medium", "High", "Very High", "Ultra".
    static const std::vector<std::string>& Names();
    static int GetQualityLevel();
    // Out-of-range levels are clamped to the valid range. applyExpensiveChanges is accepted for
    // callers that distinguish it; nothing here is expensive.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    // Replaces the level names (tests pin other level counts); the level is clamped into them. An
    // empty list is refused with a warning.
    static void SetNames(std::vector<std::string> names);
    // Back to the default names and level.
    static void Reset();
};

}  // namespace engine
