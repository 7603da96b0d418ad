#pragma once
// PNG bytes to pixels and back (through SDL2_image; the only place of the drawing model that
// touches SDL). Pixels are rows from the bottom up, as textures keep them.
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class PngCodec {
public:
    // The largest picture read, in pixels a side.
    static constexpr int kMaxSide = 8192;

    // False (with `error` set) for bytes that are not a readable PNG picture. Only PNG data is
    // decoded, and its size is read from the header and refused above kMaxSide before anything
    // is allocated for its pixels, so a few bytes can never claim gigabytes.
    static bool Decode(const std::string& bytes, int& width, int& height, std::vector<Color32>& pixels,
                       std::string& error);
    // False (with `error` set) when the picture cannot be written.
    static bool Encode(int width, int height, const std::vector<Color32>& pixels, std::string& out, std::string& error);
};

}  // namespace engine
