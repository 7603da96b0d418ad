#pragma once
// Failed lookups of the game data throw this with their fixed English texts ("Category don't find
// for", "Sprite: Amanita not find", …). Framework boundaries catch and log it like any engine error.
#include "engine/core/exception.h"

namespace game {

class GameDataException : public engine::Exception {
public:
    using engine::Exception::Exception;
};

}  // namespace game
