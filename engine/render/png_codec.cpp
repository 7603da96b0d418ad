#include "engine/render/png_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// SDL has no growable memory stream: this one appends every write to a string.
SDL_RWops* StringWriter(std::string* out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(ptr), size * num);
        return num;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

bool PngCodec::Decode(const std::string& bytes, int& width, int& height, std::vector<Color32>& pixels,
                      std::string& error) {
    if (bytes.empty()) {
        error = "no data";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr loaded(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    width = rgba->w;
    height = rgba->h;
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32());
    SDL_LockSurface(rgba.get());
    const auto* base = static_cast<const unsigned char*>(rgba->pixels);
    for (int row = 0; row < height; ++row) {
        // The file's first row is the top; ours is the bottom.
        const unsigned char* src = base + static_cast<size_t>(row) * static_cast<size_t>(rgba->pitch);
        std::memcpy(&pixels[static_cast<size_t>(height - 1 - row) * static_cast<size_t>(width)], src,
                    static_cast<size_t>(width) * 4);
    }
    SDL_UnlockSurface(rgba.get());
    return true;
}

bool PngCodec::Encode(int width, int height, const std::vector<Color32>& pixels, std::string& out, std::string& error) {
    if (width < 1 || height < 1 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        error = "bad picture size";
        return false;
    }
    std::vector<Color32> top_down(pixels.size());
    for (int row = 0; row < height; ++row)
        std::memcpy(&top_down[static_cast<size_t>(row) * static_cast<size_t>(width)],
                    &pixels[static_cast<size_t>(height - 1 - row) * static_cast<size_t>(width)],
                    static_cast<size_t>(width) * 4);
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(top_down.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    out.clear();
    SDL_RWops* rw = StringWriter(&out);
    if (!rw || IMG_SavePNG_RW(surface.get(), rw, 1) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
