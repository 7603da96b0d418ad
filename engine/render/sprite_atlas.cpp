/*
 * Reads atlas documents into named entries and hands out the sprites cut from their picture. Parse
 * first collects the valid entries, growing the size the picture must have, and then loads the
 * picture or makes a white texture of that size. GetSprite makes sprites on request: through the
 * resource cache when the atlas has a resource path, otherwise in the atlas's own map.
 */
#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/data/json_read.h"
#include "engine/data/resources.h"
#include "engine/render/png_codec.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

namespace engine {

namespace {

// Above 0, as a density must be.
constexpr auto kPositive = [](float v) { return v > 0; };

// A sprite's rectangle lies inside the largest picture there can be, so the picture that holds
// every rectangle is a valid texture size. None, logged, when it is missing or breaks the rule.
std::optional<Rect> ReadRect(const JsonReader& e) {
    const int side = PngCodec::kMaxSide;
    const std::string rule = "[x, y, width, height] inside " + std::to_string(side) + " x " + std::to_string(side) +
                             " pixels, with a width and a height above 0";
    if (!e.Find("rect")) {
        e.Refuse("rect", rule);
        return std::nullopt;
    }
    auto r = e.Floats<4>("rect", 0, static_cast<float>(side), rule);
    if (!r) return std::nullopt;
    const Rect rect((*r)[0], (*r)[1], (*r)[2], (*r)[3]);
    // The range check looks at each number alone: a width of 0 passes it, and so do x = side and
    // width = 1, whose right edge is side + 1. Both are refused here.
    if (rect.width > 0 && rect.height > 0 && rect.XMax() <= side && rect.YMax() <= side) return rect;
    e.Refuse("rect", rule);
    return std::nullopt;
}

// Keeps the trailing slash, so a file name can be appended: "ui/icons" gives "ui/", and a path
// without a slash gives "".
std::string Folder(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string Stem(const std::string& file) {
    auto dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace

SpriteAtlas::SpriteAtlas(Texture2D* texture, std::vector<SpriteAtlasEntry> entries)
    : entries_(std::move(entries)), texture_(texture) {}

// Defined here because destroying the owned sprites and texture needs their complete types, which
// the header only declares.
SpriteAtlas::~SpriteAtlas() = default;

std::unique_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& text, const std::string& resource_path,
                                                const std::string& source, std::string& error) {
    auto doc = Json::parse(text, nullptr, false, true);
    if (doc.is_discarded()) {
        error = "malformed JSON";
        return nullptr;
    }
    const JsonReader top(doc, source);
    const Json* list = doc.is_array() ? &doc : nullptr;
    // The document's density is the default for entries that give none of their own.
    float ppu = Sprite::kDefaultPixelsPerUnit;
    if (doc.is_object()) {
        if (const Json* sprites = top.Find("sprites"); sprites && sprites->is_array()) list = sprites;
        ppu = top.ReadWhere<float>("pixelsPerUnit", kPositive, "a number above 0").value_or(ppu);
    }
    if (!list) {
        error = "expected a list of sprites";
        return nullptr;
    }
    std::vector<SpriteAtlasEntry> entries;
    // Starting at 1 keeps the size valid for a texture even when no entry survives.
    float width = 1, height = 1;  // the picture must hold every rectangle
    for (const JsonReader& e : JsonReader::ObjectsOf(*list, source, list == &doc ? "" : "sprites")) {
        // A sprite without a name or a valid rectangle is left out.
        auto name = e.Require<std::string>("name");
        auto rect = ReadRect(e);
        if (!name || !rect) continue;
        SpriteAtlasEntry entry;
        entry.name = *name;
        entry.rect = *rect;
        entry.pixels_per_unit = e.ReadWhere<float>("pixelsPerUnit", kPositive, "a number above 0").value_or(ppu);
        // The pivot may lie outside the rectangle, so the whole range of float is accepted.
        const float any = std::numeric_limits<float>::max();
        if (auto pivot = e.Floats<2>("pivot", -any, any, "two numbers"))
            entry.pivot = Vector2((*pivot)[0], (*pivot)[1]);
        width = std::max(width, entry.rect.XMax());
        height = std::max(height, entry.rect.YMax());
        entries.push_back(std::move(entry));
    }

    std::string name =
        resource_path.substr(resource_path.rfind('/') == std::string::npos ? 0 : resource_path.rfind('/') + 1);
    std::string picture = resource_path;  // the PNG beside the atlas, unless named
    // A named picture is sought in the atlas's folder, without its extension, since the search
    // adds ".png": "sheet.png" in the atlas "ui/icons" gives "ui/sheet".
    if (auto texture = top.Read<std::string>("texture")) picture = Folder(resource_path) + Stem(*texture);
    // The listed size can only raise the required size, never shrink it below the rectangles.
    if (auto size = top.Floats<2>("size", 1, static_cast<float>(PngCodec::kMaxSide),
                                  "[width, height] of 1 to " + std::to_string(PngCodec::kMaxSide) + " pixels")) {
        width = std::max(width, (*size)[0]);
        height = std::max(height, (*size)[1]);
    }

    auto atlas = std::make_unique<SpriteAtlas>(nullptr, std::move(entries));
    atlas->resource_path_ = resource_path;
    atlas->SetName(name);
    Texture2D* texture = nullptr;
    // The picture is optional, so it is looked for before it is loaded; an atlas without a
    // resource path goes straight to the placeholder.
    if (!resource_path.empty() && !Resources::FindFile(picture, {".png"}).empty())
        texture = Resources::Load<Texture2D>(picture);
    // A larger picture is accepted; a smaller one would leave some rectangle or the listed size
    // outside it, so the whole atlas is rejected.
    if (texture && (static_cast<float>(texture->Width()) < width || static_cast<float>(texture->Height()) < height)) {
        error = "the picture " + picture + ".png is smaller than the sprites' rectangles";
        return nullptr;
    }
    if (!texture) {
        // No art yet: a stand-in that holds every rectangle (its pixels exist only once touched).
        atlas->own_texture_ = std::make_unique<Texture2D>(static_cast<int>(std::ceil(width)),
                                                          static_cast<int>(std::ceil(height)), Color::White);
        atlas->own_texture_->SetPlaceholder(true);
        atlas->own_texture_->SetName(name);
        texture = atlas->own_texture_.get();
    }
    atlas->texture_ = texture;
    return atlas;
}

Texture2D* SpriteAtlas::GetTexture() const { return texture_.Get(); }

const SpriteAtlasEntry* SpriteAtlas::FindEntry(const std::string& name) const {
    // With repeated names the first entry wins.
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

std::unique_ptr<Sprite> SpriteAtlas::MakeSprite(const SpriteAtlasEntry& entry) const {
    auto sprite = std::make_unique<Sprite>(GetTexture(), entry.rect, entry.pivot, entry.pixels_per_unit);
    sprite->SetName(entry.name);
    return sprite;
}

Sprite* SpriteAtlas::GetSprite(const std::string& name) {
    const SpriteAtlasEntry* entry = FindEntry(name);
    // An unknown name stops here and never reaches the cache or adds an empty slot to the map.
    if (!entry) return nullptr;
    // Through the cache, so a reference saved as "<path>#<name>" loads back to this very sprite.
    if (!resource_path_.empty()) return Resources::Load<Sprite>(resource_path_ + "#" + name);
    // The slot is created empty and filled on the first request; later requests return the same
    // object, which the atlas owns.
    auto& slot = own_sprites_[name];
    if (!slot) slot = MakeSprite(*entry);
    return slot.get();
}

std::vector<Sprite*> SpriteAtlas::GetSprites() {
    std::vector<Sprite*> out;
    for (const auto& e : entries_)
        if (Sprite* s = GetSprite(e.name)) out.push_back(s);
    return out;
}

}  // namespace engine
