/*
 * Brings up SDL's video part, a window fitted to the display and a renderer on it, and takes them
 * down again. Open does these steps in that order, and a failure after SDL has started goes
 * through Close, which undoes just the steps that were done. Without a window, resizing, showing
 * and full-screen changes do nothing and the sizes read as zero. Two units meet here: WindowSize
 * and FitToDisplay count points, while PixelSize and the arguments of Resize count drawable
 * pixels.
 */
#include "engine/sdl/desktop_window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine::sdl {

namespace {

// How much of the display a window may take before it is shrunk.
constexpr float kDisplayShare = 0.9f;

// A variable that is set but empty counts as not set.
bool Set(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}

}  // namespace

bool DesktopWindow::Open(const WindowSettings& settings, std::string& error) {
    // A second call keeps the open window and ignores the new settings.
    if (window_) return true;
    bool chosen = Set("SDL_VIDEODRIVER");
    // Without X11 or Wayland only a bare console can show a window.
    bool console = !chosen && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY");
    // SDL reads the hint while it starts, so it has to be set before SDL_InitSubSystem.
    if (console) SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = console ? std::string("DISPLAY and WAYLAND_DISPLAY are not set") : SDL_GetError();
        return false;
    }
    // Set at once, so that Close shuts the subsystems down when a later step fails.
    video_ = true;
    // SDL falls back to drivers nobody can see; only a driver asked for by name may be one of them.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!chosen && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        error = "no display to show a window on";
        Close();
        return false;
    }
    int w = std::max(1, settings.width), h = std::max(1, settings.height);
    FitToDisplay(w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (settings.hidden ? SDL_WINDOW_HIDDEN : 0) |
                   (settings.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        // Taken before Close, whose own SDL calls could replace the message.
        error = SDL_GetError();
        Close();
        return false;
    }
    Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    // No GPU (a virtual display, a remote session): the software renderer draws the same.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = SDL_GetError();
        Close();
        return false;
    }
    return true;
}

// The renderer goes before its window, and both before the subsystems. The cleared fields make a
// second call do nothing, as when the destructor follows an explicit Close.
void DesktopWindow::Close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    video_ = false;
}

// One factor for both sides keeps the shape, and its cap of 1 means a size never grows. With 1024
// × 768 usable, 1280 × 720 gives min(1, 921.6 / 1280, 691.2 / 720) = 0.72, so 921 × 518. If the
// display's bounds can't be read, the size stays as it was. Both arguments are divisors and must
// be at least 1.
void DesktopWindow::FitToDisplay(int& width, int& height) const {
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(std::max(0, display), &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    float fit = std::min({1.0f, kDisplayShare * static_cast<float>(usable.w) / static_cast<float>(width),
                          kDisplayShare * static_cast<float>(usable.h) / static_cast<float>(height)});
    width = std::max(1, static_cast<int>(static_cast<float>(width) * fit));
    height = std::max(1, static_cast<int>(static_cast<float>(height) * fit));
}

void DesktopWindow::WindowSize(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GetWindowSize(window_, &width, &height);
}

void DesktopWindow::PixelSize(int& width, int& height) const {
    width = height = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
}

void DesktopWindow::Resize(int width, int height) {
    if (!window_ || FullScreen() || width < 1 || height < 1) return;
    // Pixels to points, at the window's present density.
    int ww = 0, wh = 0, pw = 0, ph = 0;
    WindowSize(ww, wh);
    PixelSize(pw, ph);
    if (pw > 0 && ph > 0) {
        // A window of 1280 points and 2560 pixels across, asked for 1920 pixels, becomes 1920 *
        // 1280 / 2560 = 960 points wide.
        width = std::max(1, width * ww / pw);
        height = std::max(1, height * wh / ph);
    }
    FitToDisplay(width, height);
    SDL_SetWindowSize(window_, width, height);
}

void DesktopWindow::Show() {
    if (window_) SDL_ShowWindow(window_);
}

bool DesktopWindow::FullScreen() const {
    // The desktop flag contains the plain full-screen bit, so either kind of full screen counts.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void DesktopWindow::SetFullScreen(bool full_screen) {
    if (window_ && full_screen != FullScreen())
        SDL_SetWindowFullscreen(window_, full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void DesktopWindow::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace engine::sdl
