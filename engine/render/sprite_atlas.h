#pragma once
// A set of named sprites cut from one picture. An atlas in the resource folder is
// "<path>.atlas.json" (the format is in assets/README.md); its picture is an optional PNG, and
// without one the sprites are placeholders of the listed sizes.
//
// GetSprite returns the same sprite object for a name every time; for an atlas of the resource
// folder it is also the object Resources::Load<Sprite>("<path>#<name>") returns.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"

namespace engine {

class Sprite;
class Texture2D;

struct SpriteAtlasEntry {
    std::string name;
    Rect rect;                  // texture pixels
    Vector2 pivot{0.5f, 0.5f};  // fraction of the rect
    float pixels_per_unit = 100.0f;
};

class SpriteAtlas : public Object {
public:
    // An atlas over a texture owned elsewhere (or none).
    SpriteAtlas(Texture2D* texture, std::vector<SpriteAtlasEntry> entries);
    ~SpriteAtlas() override;

    // Reads an atlas document; `resource_path` is where the atlas was loaded from (empty for one
    // made in code) and locates its picture. Null, with `error` set, for a malformed document or
    // a picture too small for the rectangles. A sprite without a name or a valid rectangle is
    // logged (naming `source` and the sprite) and left out; a wrong optional member takes its
    // default.
    static std::unique_ptr<SpriteAtlas> Parse(const std::string& text, const std::string& resource_path,
                                              const std::string& source, std::string& error);

    // Null when the atlas has no sprite of that name.
    Sprite* GetSprite(const std::string& name);
    // Every sprite in the document's order.
    std::vector<Sprite*> GetSprites();
    int SpriteCount() const { return static_cast<int>(entries_.size()); }
    const std::vector<SpriteAtlasEntry>& Entries() const { return entries_; }
    const SpriteAtlasEntry* FindEntry(const std::string& name) const;
    Texture2D* GetTexture() const;
    const std::string& ResourcePath() const { return resource_path_; }

    // The sprite of an entry, made for the resource cache (which owns it).
    std::unique_ptr<Sprite> MakeSprite(const SpriteAtlasEntry& entry) const;

private:
    std::vector<SpriteAtlasEntry> entries_;
    Ref<Texture2D> texture_;
    std::unique_ptr<Texture2D> own_texture_;  // the placeholder when there is no picture
    std::string resource_path_;
    std::map<std::string, std::unique_ptr<Sprite>> own_sprites_;  // atlases made in code
};

}  // namespace engine
