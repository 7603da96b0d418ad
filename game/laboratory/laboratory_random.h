#pragma once
// Internal: the laboratory's short-lived generators ("a new random generator" for each choice),
// seeded from the engine's global generator so that a seeded run repeats its ingredients, dragon
// turn and melody.
#include <limits>

#include "engine/core/random.h"

namespace game {

inline engine::SystemRandom NewRandom() {
    return engine::SystemRandom(engine::Random::Range(0, std::numeric_limits<int>::max()));
}

}  // namespace game
