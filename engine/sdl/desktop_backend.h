#pragma once
// The desktop back end: a window the frame loop draws into, a sound device fed by the mixer,
// and the mouse, touch screen and keyboard as the engine's input. The frame loop is the
// headless one; what changes is where the input comes from, what the clock says and where the
// picture goes. One frame on the desktop:
//
//   PumpEvents()       window events → input queue, focus and pause events, size, quit
//   Loop::Step(FrameSeconds())   ... its draw phase draws the frame (DrawFrame): the world through
//                      the cameras, the overlay canvases, then the immediate-mode GUI
//   Present()          writes the frame's screenshots, shows it, waits for the next frame
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/sdl/audio_device.h"
#include "engine/sdl/desktop_window.h"
#include "engine/sdl/event_translator.h"
#include "engine/sdl/frame_clock.h"
#include "engine/sdl/url_launcher.h"

namespace engine::sdl {

class FramePainter;

class DesktopBackend {
public:
    DesktopBackend();
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;
    ~DesktopBackend();

    // --- start and end ---
    // Opens the window. False, with `error` set, when no window can be opened: there is no
    // display.
    bool Open(const WindowSettings& settings, std::string& error);
    // Opens the sound device (a missing one only logs) and takes over from the headless
    // defaults: the frame's drawing, screen capture, the URL opener and the screen's size. Call
    // once the game's log is up and the engine's modules registered.
    void Install();
    // Gives everything back (capture returns to the software picture) and closes the window.
    void Close();
    DesktopWindow& Window() { return window_; }

    // --- one frame ---
    // False once the window was closed (the quit request is raised too).
    bool PumpEvents();
    // Real seconds since the last frame began.
    float FrameSeconds();
    // Draws the frame into the window's back buffer (the draw phase does this).
    void DrawFrame();
    void Present();

    // --- scripts and tests ---
    // A pointer or key event as the window event a person would cause, so it takes the path
    // real input takes; it arrives at the next PumpEvents.
    void Inject(const InputEvent& event);
    // Saves the window's picture as PNG. Inside a frame it is saved when the frame is complete
    // (before it is shown); outside, at once (drawing the frame first if it was shown already).
    bool Capture(const std::string& path, int super_size);

private:
    struct PendingCapture {
        std::string path;
        int super_size;
    };
    // Reports the window's size to the screen and the translator.
    void SyncSize();
    // A size or full-screen change the game asked of the screen since the last report.
    void ApplyScreenRequests();
    bool WriteCapture(const PendingCapture& capture);

    DesktopWindow window_;
    AudioDevice audio_;
    EventTranslator translator_;
    FrameClock clock_;
    UrlLauncher launcher_;
    std::unique_ptr<FramePainter> frame_;  // lives while the window's renderer does
    std::vector<PendingCapture> pending_;
    int draw_hook_ = 0;
    bool installed_ = false;
    bool drawn_ = false;  // the back buffer holds this frame, not yet shown
    int reported_width_ = 0, reported_height_ = 0;
    bool reported_full_screen_ = false;
};

}  // namespace engine::sdl
