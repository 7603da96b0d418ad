/*
 * Measures and lays out text for a style. The three text methods take the padding off the space
 * given or add it to the size returned, and pass the rest to TextGenerator through one shared
 * conversion of the style's settings, so measuring and layout agree on font, size and alignment.
 */
#include "engine/ui/gui_style.h"

#include "engine/ui/font.h"

namespace engine {

const Font* GUIStyle::EffectiveFont() const { return font ? font : Font::Default(); }

float GUIStyle::LineHeight() const { return EffectiveFont()->LineHeight(static_cast<float>(EffectiveFontSize())); }

namespace {
// Extents are those of the content area, with padding already removed. Wrapping is a parameter
// because CalcSize ignores the style's wordWrap.
TextSettings SettingsOf(const GUIStyle& s, Vector2 extents, bool wrap) {
    TextSettings t;
    t.font = s.EffectiveFont();
    t.font_size = s.EffectiveFontSize();
    t.bold = s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic;
    t.italic = s.fontStyle == FontStyle::Italic || s.fontStyle == FontStyle::BoldAndItalic;
    t.rich_text = s.richText;
    t.alignment = s.alignment;
    t.extents = extents;
    t.wrap = wrap;
    t.truncate = false;
    return t;
}
}  // namespace

Vector2 GUIStyle::CalcSize(const std::string& text) const {
    Vector2 size = TextGenerator::Generate(text, SettingsOf(*this, {}, false)).size;
    return {size.x + static_cast<float>(padding.Horizontal()), size.y + static_cast<float>(padding.Vertical())};
}

float GUIStyle::CalcHeight(const std::string& text, float width) const {
    // Padding narrows the line before wrapping: a width of 100 with 4 of horizontal padding wraps
    // at 96.
    float inner = width - static_cast<float>(padding.Horizontal());
    return TextGenerator::Generate(text, SettingsOf(*this, {inner, 0}, wordWrap)).size.y + static_cast<float>(padding.Vertical());
}

TextLayout GUIStyle::LayoutText(const std::string& text, const Rect& rect) const {
    Vector2 inner{rect.width - static_cast<float>(padding.Horizontal()), rect.height - static_cast<float>(padding.Vertical())};
    return TextGenerator::Generate(text, SettingsOf(*this, inner, wordWrap));
}

}  // namespace engine
