#pragma once
// SDL events to the engine's: pointer and key events into the input queue, window focus and
// minimising as application focus and pause, closing the window as a quit request.
//
// The mouse's left button is pointer 0, like one finger. Touch-screen fingers take the lowest
// pointer id not held, so the first finger is the primary pointer as on a phone; the mouse events
// SDL makes up from touches (and the reverse) are dropped so nothing arrives twice.
#include <SDL2/SDL_events.h>

#include <map>

#include "engine/core/vector.h"
#include "engine/input/input.h"

namespace engine::sdl {

class EventTranslator {
public:
    // What an event asks of the window besides input.
    enum class Request { None, Quit, Resized, ToggleFullScreen };

    // The window's size in points and its drawable size in pixels (they differ on dense screens).
    void SetSizes(int window_width, int window_height, int pixel_width, int pixel_height);
    Request Translate(const SDL_Event& event);

    // The SDL event a person would cause for a script's pointer or key event; false when there is
    // none (an unknown key).
    bool ToSdl(const InputEvent& event, SDL_Event& out) const;

    // Window points (from the upper left) to screen pixels (from the lower left), and back.
    Vector2 ToScreen(float window_x, float window_y) const;
    Vector2 ToWindow(Vector2 screen) const;

    bool Minimized() const { return minimized_; }

private:
    void Window(const SDL_WindowEvent& e, Request& request);
    void Finger(const SDL_TouchFingerEvent& e);

    int window_width_ = 1, window_height_ = 1;
    int pixel_width_ = 1, pixel_height_ = 1;
    bool mouse_held_ = false;
    bool minimized_ = false;
    std::map<SDL_FingerID, int> fingers_;  // finger → pointer id
};

}  // namespace engine::sdl
