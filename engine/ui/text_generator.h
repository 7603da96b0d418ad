#pragma once
// Lays out a text in a box: rich-text markup (<b>, <i>, <size=N>, <color=#RRGGBB or name>),
// hard line breaks, word wrapping, best fit between a minimum and a maximum size, alignment and
// truncation. The result is what a back end draws and what layout asks for sizes; it carries no
// pixels, only runs of text with their style and place.
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class Font;

struct TextSettings {
    const Font* font = nullptr;  // the default font when null
    int font_size = 14;
    bool bold = false;
    bool italic = false;
    bool rich_text = true;
    float line_spacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // The box, in canvas units.
    Vector2 extents;
    bool wrap = true;      // break lines at the box's width
    bool truncate = true;  // drop lines below the box's height
    bool best_fit = false;
    int min_size = 10;
    int max_size = 40;
};

struct TextRun {
    std::string text;
    float size = 14;
    bool bold = false;
    bool italic = false;
    bool has_color = false;  // from markup; otherwise the text's own colour
    Color color;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
    float height = 0;
    // From the box's left edge, and from its top edge downwards.
    float x = 0;
    float y = 0;
    std::string PlainText() const;
};

struct TextLayout {
    int font_size = 14;  // after best fit
    std::vector<TextLine> lines;
    // The width of the widest line and the height of all lines.
    Vector2 size;
    bool truncated = false;
    std::string PlainText() const;  // lines joined by '\n'
};

class TextGenerator {
public:
    static TextLayout Generate(const std::string& text, const TextSettings& settings);
    // The text without its markup (the markup that is well formed; anything else stays).
    static std::string StripRichText(const std::string& text);
};

}  // namespace engine
