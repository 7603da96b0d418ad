#pragma once
// A marker component that scenes carry on item pictures; it has no behaviour.
#include "engine/core/behaviour.h"

namespace game {

class SpriteData : public engine::Behaviour {};

}  // namespace game
