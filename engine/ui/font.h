#pragma once
// A typeface, known by its resource name. The engine's built-in "Arial.ttf" is the shipped DejaVu
// Sans. Texts are measured here, from the font file's own advance widths and vertical metrics, so
// layout in a headless run is the layout the desktop draws; a missing file falls back to plain
// estimates (0.6 of the size per character).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Font : public Object {
public:
    // Null (with an error) for a name that is neither built in nor a file of the resource folder's
    // "Fonts" folder. Fonts are loaded once and live to the end of the run.
    static Font* GetBuiltin(const std::string& name);
    // The font texts use when none is set: "Arial.ttf".
    static Font* Default();
    static constexpr const char* kDefaultName = "Arial.ttf";

    explicit Font(std::string name);
    ~Font() override;

    // The file the desktop back end draws with; empty when metrics are estimated.
    const std::string& FilePath() const { return path_; }
    bool HasMetrics() const { return units_per_em_ > 0; }

    // Width of one line of plain text (UTF-8) at a size in canvas units.
    float LineWidth(std::string_view text, float size, bool bold = false) const;
    float CharacterWidth(char32_t c, float size, bool bold = false) const;
    // Distance between the baselines of two lines, before line spacing.
    float LineHeight(float size) const;
    float Ascent(float size) const;

    // Decodes one code point from UTF-8 at `i` and moves past it; invalid bytes read as U+FFFD.
    static char32_t NextCodePoint(std::string_view text, size_t& i);

private:
    struct Face;
    bool Load(const std::string& path);

    std::string path_;
    int units_per_em_ = 0;
    int ascender_ = 0;
    int descender_ = 0;
    int line_gap_ = 0;
    std::unique_ptr<Face> regular_;
    std::unique_ptr<Face> bold_;
};

}  // namespace engine
