#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/data/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

namespace engine {

namespace {

bool ReadFloats(const nlohmann::json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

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

SpriteAtlas::~SpriteAtlas() = default;

std::unique_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& text, const std::string& resource_path,
                                                std::string& error) {
    auto doc = nlohmann::json::parse(text, nullptr, false, true);
    if (doc.is_discarded()) {
        error = "malformed JSON";
        return nullptr;
    }
    const nlohmann::json* list = doc.is_array() ? &doc : nullptr;
    float ppu = Sprite::kDefaultPixelsPerUnit;
    if (doc.is_object()) {
        if (auto it = doc.find("sprites"); it != doc.end() && it->is_array()) list = &*it;
        if (auto it = doc.find("pixelsPerUnit"); it != doc.end() && it->is_number() && it->get<float>() > 0)
            ppu = it->get<float>();
    }
    if (!list) {
        error = "expected a list of sprites";
        return nullptr;
    }
    std::vector<SpriteAtlasEntry> entries;
    float width = 1, height = 1;  // the picture must hold every rectangle
    for (const auto& e : *list) {
        SpriteAtlasEntry entry;
        entry.pixels_per_unit = ppu;
        float r[4];
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("rect") ||
            !ReadFloats(e["rect"], r, 4) || r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0) {
            error = "a sprite needs a name and a rect [x, y, width, height]: " + e.dump();
            return nullptr;
        }
        entry.name = e["name"].get<std::string>();
        entry.rect = Rect(r[0], r[1], r[2], r[3]);
        if (auto it = e.find("pivot"); it != e.end()) ReadFloats(*it, &entry.pivot.x, 2);
        if (auto it = e.find("pixelsPerUnit"); it != e.end() && it->is_number() && it->get<float>() > 0)
            entry.pixels_per_unit = it->get<float>();
        width = std::max(width, entry.rect.XMax());
        height = std::max(height, entry.rect.YMax());
        entries.push_back(std::move(entry));
    }

    std::string name =
        resource_path.substr(resource_path.rfind('/') == std::string::npos ? 0 : resource_path.rfind('/') + 1);
    std::string picture = resource_path;  // the PNG beside the atlas, unless named
    if (doc.is_object() && doc.contains("texture") && doc["texture"].is_string())
        picture = Folder(resource_path) + Stem(doc["texture"].get<std::string>());
    if (doc.is_object() && doc.contains("size")) {
        float size[2];
        if (ReadFloats(doc["size"], size, 2)) {
            width = std::max(width, size[0]);
            height = std::max(height, size[1]);
        }
    }

    auto atlas = std::make_unique<SpriteAtlas>(nullptr, std::move(entries));
    atlas->resource_path_ = resource_path;
    atlas->SetName(name);
    Texture2D* texture = nullptr;
    if (!resource_path.empty() && !Resources::FindFile(picture, {".png"}).empty())
        texture = Resources::Load<Texture2D>(picture);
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
    if (!entry) return nullptr;
    // Through the cache, so a reference saved as "<path>#<name>" loads back to this very sprite.
    if (!resource_path_.empty()) return Resources::Load<Sprite>(resource_path_ + "#" + name);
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
