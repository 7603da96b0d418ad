#pragma once
// The game's window and its renderer. Sizes are in pixels of the drawable area (the engine's
// screen), which on a dense screen is larger than the window's size in points.
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_video.h>

#include <string>

namespace engine::sdl {

struct WindowSettings {
    std::string title = "Potion Shop";
    int width = 1280;
    int height = 720;
    bool full_screen = false;
    bool vsync = true;
    // Shown later with Show (the size may still change before the first frame).
    bool hidden = false;
};

class DesktopWindow {
public:
    DesktopWindow() = default;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow() { Close(); }

    // False, with `error` saying why (most often: no display), when no window can be opened.
    // The size shrinks, keeping its shape, to fit the display.
    bool Open(const WindowSettings& settings, std::string& error);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    Uint32 Id() const { return window_ ? SDL_GetWindowID(window_) : 0; }
    void WindowSize(int& width, int& height) const;
    void PixelSize(int& width, int& height) const;

    // A new drawable size in pixels (fitted to the display like Open's); ignored in full screen.
    void Resize(int width, int height);
    void Show();
    bool FullScreen() const;
    void SetFullScreen(bool full_screen);
    void Present();

private:
    // The size in points that shows `width` × `height`, shrunk to fit the display.
    void FitToDisplay(int& width, int& height) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool video_ = false;
};

}  // namespace engine::sdl
