#pragma once
// One screen size of the screenshot tool, with the size multiplier of its capture.
#include <string>

namespace QLM {

struct ScreenResolution {
    int width = 0;
    int height = 0;
    int scale = 1;

    // "(WxH)" of the captured picture: the scaled size, turned upright when not horizontal.
    std::string ToString(bool isHorizontal) const;
    // Sets the screen to the size (turned upright when not horizontal), windowed. With
    // `lock_aspects` a size whose aspect differs from `screenAspect` by more than 0.1 is refused,
    // with a warning.
    bool SetScreen(float screenAspect, bool isHorizontal, bool lock_aspects) const;

    // The editor's game-view sizes. There is no editor here, so these behave as on a device:
    // nothing is set and the index is 0.
    static void SetScreenResolution(int index);
    static int GetResolutionIndex();
};

}  // namespace QLM
