#pragma once
// Where item pictures come from: every sprite of an atlas in the resource folder.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

using ItemSprite = engine::Sprite;

using AtlasLoader = std::function<std::vector<ItemSprite*>(const std::string& path)>;

// Every sprite of the atlas at `path` (a resource path without extension), in atlas order; empty
// when there is no such atlas.
std::vector<ItemSprite*> LoadAtlasSprites(const std::string& path);

}  // namespace game
