#pragma once
// What differs between the headless run and the desktop window: where input comes from, how long
// a frame lasts and where the picture goes. The frame loop (Run in runner.h) is the same for both.
#include "engine/input/input.h"

namespace app {

// A frame of the virtual clock: every headless frame, and every frame of a scripted window run, so
// a script sees the same game time and the same random draws in both.
inline constexpr float kVirtualFrameSeconds = 1.0f / 60.0f;

class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // After the modules registered, before the first scene loads.
    virtual void Install() {}
    // Gathers the coming frame's input; false when the run must end (the window was closed).
    virtual bool BeginFrame() { return true; }
    // Real seconds the coming frame covers.
    virtual float FrameSeconds() = 0;
    // After the frame: shows it and waits for the next one.
    virtual void EndFrame() {}
    // How a script's pointer and key events reach the game.
    virtual void Deliver(const engine::InputEvent& event) { engine::Input::Queue(event); }
    // After the last frame, before the game quits.
    virtual void Shutdown() {}
};

}  // namespace app
