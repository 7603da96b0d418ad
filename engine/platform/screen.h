#pragma once
// The device screen as the game sees it: size, density, safe area, orientation and its
// auto-rotation permissions, sleep timeout. The back end (or a test) reports the real size through
// SetSize; the game asks for changes through SetResolution and SetOrientation.
#include <functional>

#include "engine/core/rect.h"

namespace engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
    Landscape = LandscapeLeft,
};

// Special values of Screen::SetSleepTimeout.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    // --- size and density (defaults: 1920 x 1080, 160 dpi) ---
    static int Width();
    static int Height();
    static float Dpi();
    // Asks for a new size; a real change raises the resolution-changed listeners. Sizes below 1
    // are refused with a warning.
    static void SetResolution(int width, int height, bool fullScreen);
    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);

    // The part of the screen not covered by notches and rounded corners, in pixels; the whole
    // screen until a back end reports one.
    static Rect SafeArea();

    // --- orientation (default LandscapeLeft; only landscape auto-rotation is allowed) ---
    // The value last set; AutoRotation stays AutoRotation (there is no physical device to read).
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static bool AutorotateToPortrait();
    static void SetAutorotateToPortrait(bool allowed);
    static bool AutorotateToPortraitUpsideDown();
    static void SetAutorotateToPortraitUpsideDown(bool allowed);
    static bool AutorotateToLandscapeLeft();
    static void SetAutorotateToLandscapeLeft(bool allowed);
    static bool AutorotateToLandscapeRight();
    static void SetAutorotateToLandscapeRight(bool allowed);

    // --- sleep (seconds, or SleepTimeout::NeverSleep / SystemSetting; default SystemSetting) ---
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);

    // --- resolution changes ---
    // Called after the size changed. Listeners may add or remove listeners while called; an
    // exception from one is logged and the others still run.
    static int AddResolutionChangedListener(std::function<void()> listener);
    static void RemoveResolutionChangedListener(int id);

    // --- back end and test setters ---
    // The actual size of the window or device; raises the listeners when it differs.
    static void SetSize(int width, int height);
    static void SetSafeArea(const Rect& area);
    // Back to the whole screen.
    static void ResetSafeArea();
    static void SetDpi(float dpi);
    // Every fact back to its default and no listeners (for the runner and tests).
    static void Reset();
};

}  // namespace engine
