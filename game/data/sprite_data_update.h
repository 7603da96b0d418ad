#pragma once
// The item-to-picture catalogue: every potion, ingredient, accessory variant and colour has a
// sprite named after its Name member in one of three atlases. The game-data store owns one.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/atlas_sprites.h"
#include "game/data/const.h"
#include "game/data/name.h"

namespace game {

class SpriteDataUpdate {
public:
    // Which sprite of which atlas.
    struct Data {
        std::string name;
        Const::Path path;
    };

    explicit SpriteDataUpdate(AtlasLoader loader = LoadAtlasSprites);

    // The item's picture. Any failure (no entry, no atlas, no sprite of that name) is logged with
    // its own text and thrown as GameDataException "Sprite: <member> not find".
    ItemSprite* GetSprite(Name name) const;
    // The accessory or colour a sprite of the accessory atlas shows. The reverse table is built on
    // first use; failures throw GameDataException.
    Name GetNameBySprite(const ItemSprite* sprite);

    // Every sprite of the atlas, loaded anew on each call.
    std::vector<ItemSprite*> LoadAtlas(Const::Path path) const;
    // The catalogue entry of an item; null for None and NeedPotion.
    const Data* Entry(Name name) const;
    int Count() const { return static_cast<int>(imageLibrary_.size()); }

private:
    std::map<Name, Data> imageLibrary_;
    std::optional<std::map<const ItemSprite*, Name>> temp_;
    AtlasLoader loader_;
};

}  // namespace game
