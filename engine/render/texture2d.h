#pragma once
// A picture with pixels kept on the CPU. Rows run from the bottom up (y = 0 is the bottom row).
// Writes change the CPU copy only; Apply() marks it for upload, and the back end uploads pictures
// whose upload count moved. Pixels are stored as 8-bit RGBA.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

class Texture2D : public Object {
public:
    // Every pixel starts as `fill` (transparent black unless given).
    Texture2D(int width, int height, Color fill = Color::Clear);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A stand-in made because the picture file was missing (the back end draws a labelled box).
    bool IsPlaceholder() const { return placeholder_; }
    void SetPlaceholder(bool placeholder) { placeholder_ = placeholder; }
    // Reading pixels of an unreadable picture logs an error and gives clear pixels.
    bool IsReadable() const { return readable_; }
    void SetReadable(bool readable) { readable_ = readable; }
    FilterMode GetFilterMode() const { return filter_; }
    void SetFilterMode(FilterMode mode) { filter_ = mode; }
    TextureWrapMode WrapMode() const { return wrap_; }
    void SetWrapMode(TextureWrapMode mode) { wrap_ = mode; }

    // --- pixels ---
    // Coordinates outside the picture read the nearest edge pixel.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Writes outside the picture are ignored.
    void SetPixel(int x, int y, Color color);
    // Row by row from the bottom; the block form reads or writes a rectangle inside the picture.
    std::vector<Color> GetPixels() const;
    std::vector<Color> GetPixels(int x, int y, int width, int height) const;
    std::vector<Color32> GetPixels32() const;
    // False (with an error) when the count does not match the size.
    bool SetPixels(const std::vector<Color>& colors);
    bool SetPixels(int x, int y, int width, int height, const std::vector<Color>& colors);
    bool SetPixels32(const std::vector<Color32>& colors);
    // New size; every pixel becomes `fill`.
    bool Reinitialize(int width, int height, Color fill = Color::Clear);

    // Marks the CPU copy for upload.
    void Apply();
    // How many times Apply ran: the back end re-uploads when it changes.
    int ApplyCount() const { return apply_count_; }
    // The pixels as stored (width × height, bottom row first). Valid until the next write.
    const std::vector<Color32>& Data() const;

    // --- PNG ---
    // Replaces size and pixels with the decoded PNG picture (at most PngCodec::kMaxSide a side)
    // and applies it; false (logged), with the texture unchanged, on bad data.
    bool LoadImage(const std::string& png_bytes);
    // Empty (logged) on failure.
    std::string EncodeToPNG() const;
    // A new texture from a PNG file; null (logged) when it cannot be read.
    static std::unique_ptr<Texture2D> LoadPNGFile(const std::string& path);
    bool SavePNGFile(const std::string& path) const;

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }
    bool CheckReadable() const;
    // LoadImage, naming `source` in its message.
    bool Decode(const std::string& png_bytes, const std::string& source);
    // Pixels are allocated on the first access, so a large placeholder costs nothing until used.
    std::vector<Color32>& Pixels() const;

    int width_ = 0;
    int height_ = 0;
    Color32 fill_;
    mutable std::vector<Color32> pixels_;
    int apply_count_ = 0;
    bool readable_ = true;
    bool placeholder_ = false;
    FilterMode filter_ = FilterMode::Bilinear;
    TextureWrapMode wrap_ = TextureWrapMode::Clamp;
};

}  // namespace engine
