/*
 * Converts between PNG bytes in a string and rows of Color32 pixels, using SDL surfaces in
 * between. Decode checks the header's declared size first, then loads the picture, converts it to
 * one fixed pixel format and copies it out with the rows flipped. Encode flips the rows back into
 * a temporary buffer, wraps that in a surface and saves it through a stream that appends to the
 * output string. Surfaces are released by SurfacePtr on every return path.
 */
#include "engine/render/png_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <limits>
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
    // The stream only borrows the string, which has to outlive it.
    rw->hidden.unknown.data1 = out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    // Writes can only append, so the position is the end of the string whatever offset is asked
    // for.
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // SDL expects the number of objects written here, not the number of bytes.
    rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(ptr), size * num);
        return num;
    };
    // Frees the stream itself; the string stays with its owner.
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

// PNG data opens with the signature, then the header chunk: its length, "IHDR", and the width
// and height (big-endian), which end at byte 24.
constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// 8 bytes of signature, 4 of length, 4 of "IHDR", 4 of width and 4 of height.
constexpr size_t kSizeEnd = 24;

std::uint32_t BigEndian32(const std::string& bytes, size_t at) {
    std::uint32_t v = 0;
    // The cast stops bytes above 127 from being sign-extended where char is signed. Bytes 0, 0, 1,
    // 0 give 256. The caller makes sure that four bytes exist from `at` on.
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// The size the header declares; false, with `error` set, for bytes that do not start as PNG data.
bool ReadHeaderSize(const std::string& bytes, std::uint32_t& width, std::uint32_t& height, std::string& error) {
    // The length test comes first, as the comparisons and the reads at 16 and 20 rely on those 24
    // bytes being there.
    if (bytes.size() < kSizeEnd || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        error = bytes.empty() ? "no data" : "not PNG data";
        return false;
    }
    width = BigEndian32(bytes, 16);
    height = BigEndian32(bytes, 20);
    return true;
}

}  // namespace

bool PngCodec::Decode(const std::string& bytes, int& width, int& height, std::vector<Color32>& pixels,
                      std::string& error) {
    std::uint32_t declared_width = 0, declared_height = 0;
    if (!ReadHeaderSize(bytes, declared_width, declared_height, error)) return false;
    // The sides are still unsigned here, so a value too large for an int is refused rather than
    // turning negative.
    if (declared_width == 0 || declared_height == 0 || declared_width > kMaxSide || declared_height > kMaxSide) {
        error = "a picture of " + std::to_string(declared_width) + " x " + std::to_string(declared_height) +
                " pixels (at most " + std::to_string(kMaxSide) + " a side)";
        return false;
    }
    // SDL takes the length as an int, so the cast below must not overflow.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = "more than 2 GB of data";
        return false;
    }
    // The stream reads straight from `bytes` without a copy.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    SurfacePtr loaded(IMG_LoadPNG_RW(rw));
    // The loader leaves the stream open, so it is closed here, before the result is checked, to
    // cover failure as well.
    SDL_RWclose(rw);
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    // RGBA32 means the byte order R, G, B, A on any machine; palette, grey and RGB pictures all
    // become four bytes a pixel.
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
    // The pixel count must match exactly, since the row copies below index by width and height
    // alone.
    if (width < 1 || height < 1 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        error = "bad picture size";
        return false;
    }
    std::vector<Color32> top_down(pixels.size());
    for (int row = 0; row < height; ++row)
        std::memcpy(&top_down[static_cast<size_t>(row) * static_cast<size_t>(width)],
                    &pixels[static_cast<size_t>(height - 1 - row) * static_cast<size_t>(width)],
                    static_cast<size_t>(width) * 4);
    // The surface uses the memory of `top_down` without copying it, so that buffer is declared
    // first and destroyed last.
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(top_down.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    // The writer appends, so old content would end up in front of the PNG data.
    out.clear();
    SDL_RWops* rw = StringWriter(&out);
    // The final 1 hands the closing of the stream to SDL_image.
    if (!rw || IMG_SavePNG_RW(surface.get(), rw, 1) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
