/*
 * Stores a picture as a size, a fill colour and a pixel array that stays empty until real pixels
 * are needed. Pixels() fills the array on first use, so a texture that is only sized takes no
 * pixel memory. GetPixel, GetPixels and EncodeToPNG check the readable flag first, while Data and
 * the setters do not. PNG bytes enter through Decode, which also calls Apply; after the setters
 * that call is left to the caller.
 */
#include "engine/render/texture2d.h"

#include <algorithm>
#include <fstream>

#include "engine/core/debug.h"
#include "engine/data/resources.h"
#include "engine/render/png_codec.h"

namespace engine {

Texture2D::Texture2D(int width, int height, Color fill) {
    // An invalid size falls back to 1 x 1, which cannot be refused, so a constructed texture has
    // at least one pixel.
    if (!Reinitialize(width, height, fill)) Reinitialize(1, 1, fill);
}

bool Texture2D::Reinitialize(int width, int height, Color fill) {
    if (width < 1 || height < 1 || width > 16384 || height > 16384) {
        Debug::LogError("Texture2D: invalid size " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    width_ = width;
    height_ = height;
    fill_ = Color32(fill);
    // An empty array means "all fill colour"; the shrink asks for the old picture's memory back.
    pixels_.clear();
    pixels_.shrink_to_fit();
    return true;
}

// Const, yet the first call writes the array, so two threads must not make that call at once.
std::vector<Color32>& Texture2D::Pixels() const {
    if (pixels_.empty()) pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill_);
    return pixels_;
}

const std::vector<Color32>& Texture2D::Data() const { return Pixels(); }

bool Texture2D::CheckReadable() const {
    if (readable_) return true;
    Debug::LogError("Texture '" + Name() + "' is not readable");
    return false;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (!CheckReadable()) return Color32();
    // Reads outside the picture take the nearest edge pixel (x = -3 reads column 0), whereas
    // SetPixel ignores such positions.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Answers from the fill colour without allocating the array.
    if (pixels_.empty()) return fill_;
    return pixels_[Index(x, y)];
}

Color Texture2D::GetPixel(int x, int y) const { return Color(GetPixel32(x, y)); }

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Pixels()[Index(x, y)] = Color32(color);
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, width_, height_); }

std::vector<Color> Texture2D::GetPixels(int x, int y, int width, int height) const {
    if (!CheckReadable()) return {};
    // A block of zero width or height is allowed and gives an empty list.
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > width_ || y + height > height_) {
        Debug::LogError("Texture2D.GetPixels: the block lies outside the picture");
        return {};
    }
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    const auto& px = Pixels();
    // Row by row from (x, y): for a block 2 wide at (4, 7), out[3] is the pixel (5, 8). SetPixels
    // expects the same layout.
    for (int row = y; row < y + height; ++row)
        for (int col = x; col < x + width; ++col) out.push_back(Color(px[Index(col, row)]));
    return out;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    if (!CheckReadable()) return {};
    return Pixels();
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) { return SetPixels(0, 0, width_, height_, colors); }

bool Texture2D::SetPixels(int x, int y, int width, int height, const std::vector<Color>& colors) {
    // Checked before anything is written, so a refused call leaves the picture unchanged.
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > width_ || y + height > height_ ||
        colors.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Debug::LogError("Texture2D.SetPixels: the colours do not fit the block");
        return false;
    }
    auto& px = Pixels();
    size_t i = 0;
    for (int row = y; row < y + height; ++row)
        for (int col = x; col < x + width; ++col) px[Index(col, row)] = Color32(colors[i++]);
    return true;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (colors.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
        Debug::LogError("Texture2D.SetPixels32: the colours do not fit the picture");
        return false;
    }
    // Replaces the whole array, so the fill step in Pixels() is not needed first.
    pixels_ = colors;
    return true;
}

// Only counts; the setters have already changed the pixels.
void Texture2D::Apply() { ++apply_count_; }

bool Texture2D::LoadImage(const std::string& png_bytes) { return Decode(png_bytes, "Texture2D.LoadImage"); }

bool Texture2D::Decode(const std::string& png_bytes, const std::string& source) {
    int w = 0, h = 0;
    // Decoded into locals, so a failure leaves the texture as it was.
    std::vector<Color32> px;
    std::string error;
    if (!PngCodec::Decode(png_bytes, w, h, px, error)) {
        Debug::LogError(source + ": " + error);
        return false;
    }
    width_ = w;
    height_ = h;
    pixels_ = std::move(px);
    // Real pixels have arrived, so the texture no longer counts as a placeholder.
    placeholder_ = false;
    Apply();
    return true;
}

std::string Texture2D::EncodeToPNG() const {
    std::string out, error;
    // An empty string stands for failure, and SavePNGFile relies on that.
    if (!CheckReadable()) return {};
    if (!PngCodec::Encode(width_, height_, Pixels(), out, error)) {
        Debug::LogError("Texture2D.EncodeToPNG: " + error);
        return {};
    }
    return out;
}

std::unique_ptr<Texture2D> Texture2D::LoadPNGFile(const std::string& path) {
    std::string bytes;
    if (!Resources::ReadFile(path, bytes)) {
        Debug::LogError("Texture2D: cannot read " + path);
        return nullptr;
    }
    // The 1 x 1 size is temporary; Decode sets the real one.
    auto t = std::make_unique<Texture2D>(1, 1);
    if (!t->Decode(bytes, "Texture2D: " + path)) return nullptr;
    return t;
}

bool Texture2D::SavePNGFile(const std::string& path) const {
    std::string bytes = EncodeToPNG();
    // Must come before the file is opened: opening truncates, so a failed encode would otherwise
    // wipe an existing file. The error is already logged.
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // A file that could not be opened fails here too, so one check covers both cases.
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        Debug::LogError("Texture2D: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace engine
