/*
 * Turns SDL events into queued engine input and application messages, and turns scripted input
 * back into SDL events. Translate sorts each event: mouse and key events are queued there, touches
 * go through Finger and window events through Window, and whatever the window's owner must act on
 * comes back as a Request. SetSizes has to be called first and again after each size change, since
 * the conversions between window points and screen pixels rest on it. The held mouse button and
 * the map of fingers are kept between events, because they decide which pointer id a new finger
 * gets.
 */
#include "engine/sdl/event_translator.h"

#include <SDL2/SDL_timer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/loop.h"
#include "engine/platform/application.h"
#include "engine/sdl/key_map.h"

namespace engine::sdl {

namespace {

// The touch device scripted finger events claim to come from.
constexpr SDL_TouchID kScriptTouch = 1;

}  // namespace

// Sizes are kept at 1 or more because the conversions divide by them.
void EventTranslator::SetSizes(int window_width, int window_height, int pixel_width, int pixel_height) {
    window_width_ = std::max(1, window_width);
    window_height_ = std::max(1, window_height);
    pixel_width_ = std::max(1, pixel_width);
    pixel_height_ = std::max(1, pixel_height);
}

// With a 640 × 360 point window of 1280 × 720 pixels, the point (10, 20) becomes (10.5 * 2, 720 -
// 20.5 * 2) = (21, 679).
Vector2 EventTranslator::ToScreen(float window_x, float window_y) const {
    // The centre of the pixel under the point.
    float sx = static_cast<float>(pixel_width_) / static_cast<float>(window_width_);
    float sy = static_cast<float>(pixel_height_) / static_cast<float>(window_height_);
    return {(window_x + 0.5f) * sx, static_cast<float>(pixel_height_) - (window_y + 0.5f) * sy};
}

// The floor drops the half point that ToScreen adds, so (21, 679) in that window goes back to
// exactly (10, 20).
Vector2 EventTranslator::ToWindow(Vector2 screen) const {
    float sx = static_cast<float>(window_width_) / static_cast<float>(pixel_width_);
    float sy = static_cast<float>(window_height_) / static_cast<float>(pixel_height_);
    return {std::floor(screen.x * sx), std::floor((static_cast<float>(pixel_height_) - screen.y) * sy)};
}

EventTranslator::Request EventTranslator::Translate(const SDL_Event& event) {
    Request request = Request::None;
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            request = Request::Quit;
            break;
        case SDL_WINDOWEVENT: Window(event.window, request); break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::QueuePointerMove(
                    ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) break;
            Vector2 at = ToScreen(static_cast<float>(b.x), static_cast<float>(b.y));
            // Remembered so that a finger landing while the button is down does not also become
            // pointer 0.
            mouse_held_ = event.type == SDL_MOUSEBUTTONDOWN;
            if (mouse_held_)
                Input::QueuePointerDown(at);
            else
                Input::QueuePointerUp(at);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) Finger(event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system's auto-repeat is dropped, so a held key queues a single key down.
            if (event.key.repeat) break;
            SDL_Keycode sym = event.key.keysym.sym;
            // F11 asks for the toggle and is still queued as a key below.
            if (sym == SDLK_F11 && event.type == SDL_KEYDOWN) request = Request::ToggleFullScreen;
            KeyCode key = KeyFromSdl(sym);
            if (key == KeyCode::None) break;
            if (event.type == SDL_KEYDOWN)
                Input::QueueKeyDown(key);
            else
                Input::QueueKeyUp(key);
            break;
        }
        default: break;
    }
    return request;
}

void EventTranslator::Window(const SDL_WindowEvent& e, Request& request) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            bool focused = e.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            // Only a real change is passed on, so repeated focus events do not send the message
            // twice. The new state is stored before the message goes out, so a receiver that asks
            // for it gets the new value.
            if (focused == Application::IsFocused()) break;
            Application::SetFocused(focused);
            Loop::SendApplicationFocus(focused);
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
            if (minimized_) break;
            minimized_ = true;
            Loop::SendApplicationPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // One return from minimised can bring several of these events. The flag lets the first
            // one end the pause and the others pass without effect, including the SHOWN of a
            // window that was never minimised.
            if (!minimized_) break;
            minimized_ = false;
            Loop::SendApplicationPause(false);
            break;
        // SDL sends this for changes made by the program as well as by the user, so Resize and
        // full-screen switches are reported too.
        case SDL_WINDOWEVENT_SIZE_CHANGED: request = Request::Resized; break;
        default: break;
    }
}

void EventTranslator::Finger(const SDL_TouchFingerEvent& e) {
    // SDL gives fingers as fractions of the window from the upper left. At 720 pixels high, y =
    // 0.25 becomes 720 * 0.75 = 540 from the bottom.
    Vector2 at{e.x * static_cast<float>(pixel_width_), static_cast<float>(pixel_height_) * (1.0f - e.y)};
    auto it = fingers_.find(e.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        if (it != fingers_.end()) return;  // already down: SDL repeats nothing, but be safe
        // Finds the lowest free id. With fingers on 0 and 1, lifting the first frees 0 and the
        // next finger gets it, while the other keeps 1. If the mouse button is held, a first
        // finger gets 1.
        int id = 0;
        auto taken = [&](int candidate) {
            if (candidate == 0 && mouse_held_) return true;
            return std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == candidate; });
        };
        while (taken(id)) ++id;
        fingers_[e.fingerId] = id;
        Input::QueuePointerDown(at, id);
        return;
    }
    // A move or lift of a finger whose press was not seen has no pointer id and is dropped.
    if (it == fingers_.end()) return;
    if (e.type == SDL_FINGERMOTION) {
        Input::QueuePointerMove(at, it->second);
    } else {
        // The id is read through the iterator, so the entry can only go after this call.
        Input::QueuePointerUp(at, it->second);
        fingers_.erase(it);
    }
}

// The reverse of Translate. The event starts zeroed, which leaves `repeat` at 0 and `which` at a
// value other than SDL_TOUCH_MOUSEID, so Translate's filters let the result through.
bool EventTranslator::ToSdl(const InputEvent& event, SDL_Event& out) const {
    out = SDL_Event{};
    const Uint32 now = SDL_GetTicks();
    switch (event.type) {
        case InputEventType::KeyDown:
        case InputEventType::KeyUp: {
            SDL_Keycode sym = KeyToSdl(event.key);
            if (sym == SDLK_UNKNOWN) return false;
            out.type = event.type == InputEventType::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
            out.key.timestamp = now;
            out.key.state = event.type == InputEventType::KeyDown ? SDL_PRESSED : SDL_RELEASED;
            out.key.keysym.sym = sym;
            out.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
            return true;
        }
        default: break;
    }
    if (event.pointerId != 0) {
        // Other pointers are fingers, in the normalised window coordinates SDL gives them.
        out.type = event.type == InputEventType::PointerDown   ? SDL_FINGERDOWN
                   : event.type == InputEventType::PointerMove ? SDL_FINGERMOTION
                                                               : SDL_FINGERUP;
        out.tfinger.timestamp = now;
        out.tfinger.touchId = kScriptTouch;
        // The script's id only tells its fingers apart; when the event comes back, Finger hands
        // out the pointer id itself.
        out.tfinger.fingerId = event.pointerId;
        out.tfinger.x = event.position.x / static_cast<float>(pixel_width_);
        out.tfinger.y = 1.0f - event.position.y / static_cast<float>(pixel_height_);
        out.tfinger.pressure = 1;
        return true;
    }
    Vector2 w = ToWindow(event.position);
    if (event.type == InputEventType::PointerMove) {
        out.type = SDL_MOUSEMOTION;
        out.motion.timestamp = now;
        out.motion.x = static_cast<Sint32>(w.x);
        out.motion.y = static_cast<Sint32>(w.y);
        // Follows the button events that Translate has already seen, not those only built here.
        out.motion.state = mouse_held_ ? SDL_BUTTON_LMASK : 0;
        return true;
    }
    out.type = event.type == InputEventType::PointerDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    out.button.timestamp = now;
    out.button.button = SDL_BUTTON_LEFT;
    out.button.state = event.type == InputEventType::PointerDown ? SDL_PRESSED : SDL_RELEASED;
    out.button.clicks = 1;
    out.button.x = static_cast<Sint32>(w.x);
    out.button.y = static_cast<Sint32>(w.y);
    return true;
}

}  // namespace engine::sdl
