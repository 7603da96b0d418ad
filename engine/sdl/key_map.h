#pragma once
// SDL key codes to the engine's and back. Keys the game never polls map to None and are dropped.
#include <SDL2/SDL_keycode.h>

#include "engine/input/key_code.h"

namespace engine::sdl {

KeyCode KeyFromSdl(SDL_Keycode key);
// SDLK_UNKNOWN for None and keys without an SDL twin.
SDL_Keycode KeyToSdl(KeyCode key);

}  // namespace engine::sdl
