/*
 * Passes the path straight to engine::Resources and keeps nothing between calls.
 */
#include "game/data/atlas_sprites.h"

#include "engine/data/resources.h"
#include "engine/render/sprite.h"

namespace game {

std::vector<ItemSprite*> LoadAtlasSprites(const std::string& path) { return engine::Resources::LoadAll<engine::Sprite>(path); }

}  // namespace game
