#include "game/data/atlas_sprites.h"

namespace game {

// STAND-IN until the engine's sprite atlases exist: no atlas loads, so every picture lookup of the
// catalogue reports its sprite as not found. Replace this body with the atlas load by path.
std::vector<ItemSprite*> LoadAtlasSprites(const std::string& /*path*/) { return {}; }

}  // namespace game
