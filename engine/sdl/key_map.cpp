/*
 * Translates key codes both ways between SDL and the engine. Keys whose codes are the same on both
 * sides are cast straight across, and the rest are looked up in one small table that serves both
 * directions.
 */
#include "engine/sdl/key_map.h"

namespace engine::sdl {

namespace {

struct Pair {
    SDL_Keycode sdl;
    KeyCode key;
};

// Letters, digits and the ASCII keys share their codes; these are the rest.
constexpr Pair kNamed[] = {
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_F1, KeyCode::F1},
    {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},
    {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},
    {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},
    {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},
    {SDLK_F10, KeyCode::F10},
    {SDLK_F11, KeyCode::F11},
    {SDLK_F12, KeyCode::F12},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_KP_ENTER, KeyCode::Return},
    // A phone's back button, where SDL reports one.
    {SDLK_AC_BACK, KeyCode::Escape},
};

// Only codes listed here may be cast between the two types. Other ASCII keys, such as '+', are in
// neither this test nor the table and come out as None.
bool SharesAsciiCode(int c) {
    return c == '\b' || c == '\t' || c == '\r' || c == 27 || c == ' ' || c == 127 || (c >= '0' && c <= '9') ||
           (c >= 'a' && c <= 'z');
}

}  // namespace

KeyCode KeyFromSdl(SDL_Keycode key) {
    if (SharesAsciiCode(key)) return static_cast<KeyCode>(key);
    for (const Pair& p : kNamed)
        if (p.sdl == key) return p.key;
    return KeyCode::None;
}

SDL_Keycode KeyToSdl(KeyCode key) {
    int code = static_cast<int>(key);
    if (key != KeyCode::None && SharesAsciiCode(code)) return code;
    // Keypad Enter and the back button work one way only: they arrive as Return and Escape, but
    // are never chosen to stand for those keys.
    for (const Pair& p : kNamed)
        if (p.key == key && p.sdl != SDLK_KP_ENTER && p.sdl != SDLK_AC_BACK) return p.sdl;
    return SDLK_UNKNOWN;
}

}  // namespace engine::sdl
