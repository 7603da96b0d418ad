#pragma once
// The GPU copies of the engine's textures. A texture is uploaded when first drawn and again
// whenever its Apply count moved; copies of textures that are gone, or that were not drawn for a
// while, are freed at the end of a frame.
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <unordered_map>

#include "engine/core/object.h"

namespace engine {
class Texture2D;
}

namespace engine::sdl {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache() { Clear(); }

    // Null (logged once per texture) when it cannot be uploaded, or for a placeholder.
    SDL_Texture* Get(const Texture2D& texture);
    // Frees the copies not used for `idle_frames` frames and those of destroyed textures.
    void EndFrame(int idle_frames = 600);
    void Clear();
    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        Ref<Texture2D> source;
        SDL_Texture* texture = nullptr;
        int applied = -1;
        int width = 0, height = 0;
        long last_used = 0;
        bool failed = false;
    };
    static std::uint64_t Key(const Texture2D& t);
    bool Upload(const Texture2D& source, Entry& e);

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    long frame_ = 0;
};

}  // namespace engine::sdl
