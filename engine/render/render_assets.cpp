/*
 * Builds textures, atlases and sprites from files and lists which of them a folder offers.
 * RegisterLoaders gives Resources a load function and a listing function for each of the three
 * types. Sprites rest on the other two: LoadSprite asks Resources for the atlas or texture behind
 * a path, and ListSprites merges single pictures with the entries of atlases. Paths carry no
 * extension, and a '#' separates an atlas from a sprite name in it. Missing files yield null or an
 * empty list, while malformed descriptions and atlases are logged.
 */
#include "engine/render/render_assets.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/core/debug.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"
#include "engine/render/png_codec.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture2d.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kAtlasExt = ".atlas.json";
constexpr const char* kSpriteExt = ".sprite.json";

std::string Leaf(const std::string& path) {
    // "ui/icons/star" gives "star"; a path without a slash is returned whole.
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The optional description beside a single picture: size (for a placeholder), pivot, density.
// An empty object when there is none; `file` names it for messages.
Json ReadSpriteDescription(const std::string& path, std::string& file) {
    file = Resources::FindFile(path, {kSpriteExt});
    std::string text;
    if (file.empty() || !Resources::ReadFile(file, text)) return Json::object();
    // Parsing runs without exceptions and accepts comments; broken text gives a discarded value,
    // which the object test below catches together with arrays and plain values.
    auto doc = Json::parse(text, nullptr, false, true);
    if (!doc.is_object()) {
        Debug::LogError("Resources: " + file + " is not a sprite description");
        return Json::object();
    }
    return doc;
}

std::unique_ptr<Object> LoadTexture(const std::string& path) {
    std::unique_ptr<Texture2D> texture;
    // A real picture wins over a description, so adding the PNG replaces the placeholder without
    // touching the description.
    if (std::string png = Resources::FindFile(path, {".png"}); !png.empty()) {
        texture = Texture2D::LoadPNGFile(png);
    } else if (!Resources::FindFile(path, {kSpriteExt}).empty()) {
        std::string file;
        const Json desc = ReadSpriteDescription(path, file);
        // A stand-in for a picture to come, which the PNG reader will take.
        const int side = PngCodec::kMaxSide;
        // A size that the reader does not return becomes 100 x 100.
        auto size = JsonReader(desc, file)
                        .Floats<2>("size", 1, static_cast<float>(side),
                                   "[width, height] of 1 to " + std::to_string(side) + " pixels")
                        .value_or(std::array<float, 2>{100, 100});
        texture = std::make_unique<Texture2D>(static_cast<int>(size[0]), static_cast<int>(size[1]), Color::White);
        texture->SetPlaceholder(true);
    }
    if (texture) texture->SetName(Leaf(path));
    return texture;
}

std::unique_ptr<Object> LoadAtlas(const std::string& path) {
    std::string file = Resources::FindFile(path, {kAtlasExt});
    std::string text, error;
    // A path without an atlas file is a quiet null; only an atlas that fails to parse is logged.
    if (file.empty() || !Resources::ReadFile(file, text)) return nullptr;
    auto atlas = SpriteAtlas::Parse(text, path, file, error);
    if (!atlas) Debug::LogError("Resources: atlas " + file + ": " + error);
    return atlas;
}

std::unique_ptr<Object> LoadSprite(const std::string& path) {
    // "ui/icons#star" loads the atlas "ui/icons" and looks up "star" in it; the first '#' splits
    // the path. A missing atlas or entry gives null.
    if (auto hash = path.find('#'); hash != std::string::npos) {
        auto* atlas = Resources::Load<SpriteAtlas>(path.substr(0, hash));
        const SpriteAtlasEntry* entry = atlas ? atlas->FindEntry(path.substr(hash + 1)) : nullptr;
        return entry ? atlas->MakeSprite(*entry) : nullptr;
    }
    auto* texture = Resources::Load<Texture2D>(path);
    if (!texture) return nullptr;
    std::string file;
    // The description is read for real pictures too, for pivot and density; the sprite's rectangle
    // comes from the texture, not from "size".
    const Json desc = ReadSpriteDescription(path, file);
    const JsonReader r(desc, file);
    // The pivot may lie outside the picture, so its range is the whole range of float; left out,
    // it is the centre.
    const float any = std::numeric_limits<float>::max();
    auto pivot = r.Floats<2>("pivot", -any, any, "two numbers").value_or(std::array<float, 2>{0.5f, 0.5f});
    // Zero or negative density is refused and the default used.
    float ppu = r.ReadWhere<float>(
                     "pixelsPerUnit", [](float v) { return v > 0; }, "a number above 0")
                    .value_or(Sprite::kDefaultPixelsPerUnit);
    auto sprite = std::make_unique<Sprite>(
        texture, Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
        Vector2(pivot[0], pivot[1]), ppu);
    sprite->SetName(Leaf(path));
    return sprite;
}

// Names in a folder that end with one of the extensions, without it, in name order.
std::vector<std::string> ListFolder(const std::string& folder, const std::vector<std::string>& extensions) {
    std::vector<std::string> out;
    std::error_code ec;
    fs::path dir = Resources::FullPath(folder);
    // The error code keeps a missing folder from throwing; it simply lists nothing.
    if (!fs::is_directory(dir, ec)) return out;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().filename().string();
        for (const auto& ext : extensions) {
            // `<=` also skips a file whose whole name is the extension, which would leave an empty
            // resource name.
            if (name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) continue;
            // Folder "ui" and file "star.png" give "ui/star"; an empty folder gives "star" without
            // a leading slash.
            std::string rel = (folder.empty() || folder.back() == '/' ? folder : folder + "/") +
                              name.substr(0, name.size() - ext.size());
            // "star.png" and "star.sprite.json" name the same resource, so it is listed once.
            if (std::find(out.begin(), out.end(), rel) == out.end()) out.push_back(rel);
            break;
        }
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> AtlasSpriteNames(const std::string& atlas_path) {
    std::vector<std::string> out;
    // The names keep the atlas's own entry order and have the "atlas#name" form that LoadSprite
    // takes.
    if (auto* atlas = Resources::Load<SpriteAtlas>(atlas_path))
        for (const auto& e : atlas->Entries()) out.push_back(atlas_path + "#" + e.name);
    return out;
}

std::vector<std::string> ListSprites(const std::string& folder) {
    // The path may name an atlas instead of a folder; then its entries are the whole answer.
    if (!Resources::FindFile(folder, {kAtlasExt}).empty()) return AtlasSpriteNames(folder);
    std::vector<std::string> out = ListFolder(folder, {".png", kSpriteExt});
    // A picture that belongs to an atlas is not a sprite of its own.
    auto atlases = ListFolder(folder, {kAtlasExt});
    // With "ui.png" beside "ui.atlas.json", the plain name "ui" is dropped and the atlas's sprites
    // are added below.
    std::erase_if(out,
                  [&](const std::string& p) { return std::find(atlases.begin(), atlases.end(), p) != atlases.end(); });
    for (const auto& a : atlases)
        for (auto& s : AtlasSpriteNames(a)) out.push_back(std::move(s));
    return out;
}

}  // namespace

void RenderAssets::RegisterLoaders() {
    Resources::RegisterLoader(typeid(Texture2D), LoadTexture, [](const std::string& f) {
        return ListFolder(f, {".png", kSpriteExt});
    });
    Resources::RegisterLoader(typeid(SpriteAtlas), LoadAtlas,
                              [](const std::string& f) { return ListFolder(f, {kAtlasExt}); });
    Resources::RegisterLoader(typeid(Sprite), LoadSprite, ListSprites);
}

}  // namespace engine
