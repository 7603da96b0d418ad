/*
 * Keeps one entry per texture id, holding the SDL copy, the Apply count it was made from and the
 * frame it was last asked for. Get stamps the entry and uploads when the count differs; EndFrame
 * advances the frame counter and frees by those stamps, so idle time is counted in calls to
 * EndFrame.
 */
#include "engine/sdl/texture_cache.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/render/texture2d.h"

namespace engine::sdl {

// The index fills the high half and the generation the low: index 3, generation 2 gives
// 0x300000002. A reused index with a new generation therefore gets its own entry.
std::uint64_t TextureCache::Key(const Texture2D& t) { return (std::uint64_t{t.Id().index} << 32) | t.Id().generation; }

SDL_Texture* TextureCache::Get(const Texture2D& texture) {
    if (texture.IsPlaceholder() || texture.Width() <= 0 || texture.Height() <= 0) return nullptr;
    Entry& e = entries_[Key(texture)];
    e.last_used = frame_;
    if (!e.source.WasSet()) e.source = const_cast<Texture2D*>(&texture);
    // A failure sticks for the life of the entry: there is no second attempt or message until
    // EndFrame or Clear removes it.
    if (e.failed) return nullptr;
    if (e.applied != texture.ApplyCount() || !e.texture) {
        if (!Upload(texture, e)) {
            e.failed = true;
            Debug::LogError("Drawing: cannot upload texture '" + texture.Name() + "' (" + SDL_GetError() + ")");
            return nullptr;
        }
    }
    return e.texture;
}

bool TextureCache::Upload(const Texture2D& source, Entry& e) {
    // An SDL texture's size is fixed at creation, so a resized source needs a new one.
    if (e.texture && (e.width != source.Width() || e.height != source.Height())) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    if (!e.texture) {
        // Byte order r, g, b, a, as Color32 keeps them.
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, source.Width(),
                                      source.Height());
        if (!e.texture) return false;
        e.width = source.Width();
        e.height = source.Height();
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureScaleMode(e.texture,
                            source.GetFilterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // Rows go up bottom first, so texture row 0 is the picture's bottom row: a texture coordinate
    // v is then the picture's own y over its height, with no flip.
    if (SDL_UpdateTexture(e.texture, nullptr, source.Data().data(), source.Width() * 4) != 0) return false;
    // Recorded only after the pixels went up, so the entry never claims an upload that did not
    // happen.
    e.applied = source.ApplyCount();
    return true;
}

void TextureCache::EndFrame(int idle_frames) {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        // With 600 idle frames, a copy last used in frame 10 is kept through frame 610 and freed
        // when the counter reaches 611.
        if (e.source.Get() && frame_ - e.last_used <= idle_frames) {
            ++it;
            continue;
        }
        if (e.texture) SDL_DestroyTexture(e.texture);
        it = entries_.erase(it);
    }
}

void TextureCache::Clear() {
    for (auto& [key, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
}

}  // namespace engine::sdl
