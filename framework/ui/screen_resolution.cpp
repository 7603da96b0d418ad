/*
 * Names a capture size and switches the screen to it, swapping width and height for upright
 * screens.
 */
#include "framework/ui/screen_resolution.h"

#include <cmath>
#include <sstream>

#include "engine/core/debug.h"
#include "engine/platform/screen.h"

namespace QLM {

// 1104x621 at scale 2 gives "(2208x1242)", or "(1242x2208)" when upright.
std::string ScreenResolution::ToString(bool isHorizontal) const {
    const int w = width * scale, h = height * scale;
    return "(" + std::to_string(isHorizontal ? w : h) + "x" + std::to_string(isHorizontal ? h : w) + ")";
}

bool ScreenResolution::SetScreen(float screenAspect, bool isHorizontal, bool lock_aspects) const {
    const int a = isHorizontal ? width : height;
    const int b = isHorizontal ? height : width;
    if (b <= 0) return false;
    const float aspect = static_cast<float>(a) / static_cast<float>(b);
    // On a 16:9 screen (about 1.778), 1280x720 passes, while 1366x1024 (about 1.334) is refused.
    if (lock_aspects && std::fabs(aspect - screenAspect) > 0.1f) {
        std::ostringstream message;
        message.precision(7);
        message << "The current aspect ratio[" << screenAspect << "] is too different from the required (" << a << "x"
                << b << ")[" << aspect << "]";
        engine::Debug::LogWarning(message.str());
        return false;
    }
    // The unscaled size is set; scale only enters the name here and is applied by the capture.
    engine::Screen::SetResolution(a, b, false);
    return true;
}

void ScreenResolution::SetScreenResolution(int /*index*/) {}

int ScreenResolution::GetResolutionIndex() { return 0; }

}  // namespace QLM
