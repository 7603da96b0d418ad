/*
 * Maps items to pictures and back. The constructor builds a catalogue from the Name enumeration,
 * giving each item its member name and an atlas; GetSprite looks an item up there, loads that
 * atlas and searches it by sprite name. GetNameBySprite goes the other way through a table filled
 * from the accessory atlas on first use.
 */
#include "game/data/sprite_data_update.h"

#include "engine/render/sprite.h"

#include <exception>

#include "engine/core/debug.h"
#include "engine/core/object.h"
#include "game/data/game_data_exception.h"

namespace game {

namespace {

// The atlas of an item follows its group in the vocabulary.
std::optional<Const::Path> AtlasOf(Name name) {
    // The ranges compare numeric values, so they rely on the order of the Name members: a member
    // moved or inserted between two bounds changes which atlas it belongs to.
    int n = static_cast<int>(name);
    if (n >= static_cast<int>(Name::ElixirForColds) && n <= static_cast<int>(Name::ElementalOfElectricDischarge))
        return Const::Path::ATLAS_ALL_POTION;
    if (n >= static_cast<int>(Name::SkeletonOfFish) && n <= static_cast<int>(Name::BileOfTheDragon))
        return Const::Path::ATLAS_ALL_INGRIDIENT;
    if ((n >= static_cast<int>(Name::Mustache_1) && n <= static_cast<int>(Name::TATTOO_7)) ||
        (n >= static_cast<int>(Name::COLOR_RED) && n <= static_cast<int>(Name::COLOR_PINK)))
        return Const::Path::ATLAS_ALL_ACCESSORY;
    // Names outside the ranges get no atlas, and the constructor then leaves them out of the
    // catalogue.
    return std::nullopt;
}

std::string TextForm(const ItemSprite* sprite) { return sprite ? sprite->Name() + " (Sprite)" : "null"; }

}  // namespace

SpriteDataUpdate::SpriteDataUpdate(AtlasLoader loader) : loader_(std::move(loader)) {
    for (const auto& entry : engine::EnumInfo<Name>::entries)
        if (auto atlas = AtlasOf(entry.value)) imageLibrary_.emplace(entry.value, Data{entry.name, *atlas});
}

std::vector<ItemSprite*> SpriteDataUpdate::LoadAtlas(Const::Path path) const {
    return loader_ ? loader_(Const::pathDictionry[path]) : std::vector<ItemSprite*>{};
}

const SpriteDataUpdate::Data* SpriteDataUpdate::Entry(Name name) const {
    auto it = imageLibrary_.find(name);
    return it == imageLibrary_.end() ? nullptr : &it->second;
}

ItemSprite* SpriteDataUpdate::GetSprite(Name name) const {
    // The specific failures thrown inside are caught below, logged with their own text and
    // replaced by one common message for the caller.
    try {
        const Data* entry = Entry(name);
        if (!entry)
            throw GameDataException("The given key '" + engine::EnumName(name) +
                                    "' was not present in the dictionary.");
        std::vector<ItemSprite*> sprites = LoadAtlas(entry->path);
        if (sprites.empty())
            throw GameDataException("Atlas " + std::string(Const::pathDictionry[entry->path]) + " has no sprites");
        for (ItemSprite* sprite : sprites)
            if (sprite && sprite->Name() == entry->name) return sprite;
        throw GameDataException("Sequence contains no matching element");
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        throw GameDataException("Sprite: " + engine::EnumName(name) + " not find");
    }
}

Name SpriteDataUpdate::GetNameBySprite(const ItemSprite* sprite) {
    if (!temp_) {
        // Made before filling: a sprite that names no item stops the fill for good, keeping the
        // entries added before it.
        temp_.emplace();
        for (ItemSprite* s : LoadAtlas(Const::Path::ATLAS_ALL_ACCESSORY)) {
            if (!s) continue;
            auto name = engine::EnumParse<Name>(s->Name());
            if (!name) throw GameDataException("GetNameBySprite: " + s->Name());
            temp_->emplace(s, *name);
        }
    }
    // The search goes by pointer, so another sprite object with the same name is not found. A null
    // sprite ends in the throw as well, shown as "null" in the text.
    auto it = temp_->find(sprite);
    if (it == temp_->end()) throw GameDataException("GetNameBySprite temp[" + TextForm(sprite) + "] error");
    return it->second;
}

}  // namespace game
