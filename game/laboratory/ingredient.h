#pragma once
// Marks ingredient objects; it has no behaviour.
#include "engine/core/behaviour.h"

namespace game {

class Ingredient : public engine::Behaviour {};

}  // namespace game
