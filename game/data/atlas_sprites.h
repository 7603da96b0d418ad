#pragma once
// Where item pictures come from: every sprite of an atlas in the resource folder.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace game {

// The engine's Sprite takes this place once the drawing model lands; the catalogue needs only a
// sprite's name, which every engine object has.
using ItemSprite = engine::Object;

using AtlasLoader = std::function<std::vector<ItemSprite*>(const std::string& path)>;

// Every sprite of the atlas at `path` (a resource path without extension), in atlas order; empty
// when there is no such atlas.
std::vector<ItemSprite*> LoadAtlasSprites(const std::string& path);

}  // namespace game
