/*
 * Turns the component's fields into generator settings and has TextGenerator lay the string out,
 * both for the text in its rect and for its preferred sizes. No layout is kept, so a changed field
 * shows in the next call. The font is held as a name, which is what gets reflected, and as a
 * pointer that GetFont fills from the name on first use.
 */
#include "engine/ui/text.h"

#include "engine/data/reflect.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Text::Reflect(FieldVisitor& f) {
    Graphic::Reflect(f);
    f("text", text_);
    std::string font = font_name_;
    f("font", font);
    // Only a load that brings a different name goes through SetFontName, which changes pointer and
    // name together.
    if (f.GetMode() == FieldVisitor::Mode::Load && font != font_name_) SetFontName(font);
    f("fontSize", font_size_);
    f("fontStyle", font_style_);
    f("lineSpacing", line_spacing_);
    f("richText", rich_text_);
    f("alignment", alignment_);
    f("horizontalOverflow", horizontal_overflow_);
    f("verticalOverflow", vertical_overflow_);
    f("resizeTextForBestFit", best_fit_);
    f("resizeTextMinSize", best_fit_min_);
    f("resizeTextMaxSize", best_fit_max_);
    f.Method("SetText", &Text::SetText);
}

Font* Text::GetFont() const {
    if (!font_) font_ = Font::GetBuiltin(font_name_);
    if (!font_) font_ = Font::Default();
    return font_;
}

void Text::SetFont(Font* font) {
    // Null drops the pointer but keeps the name, so the next GetFont looks that name up again.
    font_ = font;
    if (font) font_name_ = font->Name();
}

void Text::SetFontName(const std::string& name) {
    if (Font* font = Font::GetBuiltin(name)) SetFont(font);
}

TextSettings Text::Settings(Vector2 extents) const {
    TextSettings s;
    s.font = GetFont();
    s.font_size = font_size_;
    s.bold = font_style_ == FontStyle::Bold || font_style_ == FontStyle::BoldAndItalic;
    s.italic = font_style_ == FontStyle::Italic || font_style_ == FontStyle::BoldAndItalic;
    s.rich_text = rich_text_;
    s.line_spacing = line_spacing_;
    s.alignment = alignment_;
    s.extents = extents;
    s.wrap = horizontal_overflow_ == HorizontalWrapMode::Wrap;
    s.truncate = vertical_overflow_ == VerticalWrapMode::Truncate;
    s.best_fit = best_fit_;
    s.min_size = best_fit_min_;
    s.max_size = best_fit_max_;
    return s;
}

TextLayout Text::GenerateLayout() const {
    RectTransform* rect = GetRectTransform();
    return TextGenerator::Generate(text_, Settings(rect ? rect->GetRect().Size() : Vector2::Zero));
}

float Text::PreferredWidth() const {
    // The box is zero here, so truncation would drop the lines and best fit would settle on the
    // minimum size; both go off along with wrapping.
    TextSettings s = Settings({});
    s.wrap = false;
    s.truncate = false;
    s.best_fit = false;
    return TextGenerator::Generate(text_, s).size.x;
}

float Text::PreferredHeight() const {
    RectTransform* rect = GetRectTransform();
    // The real width is kept because it decides where lines wrap.
    TextSettings s = Settings({rect ? rect->GetRect().width : 0, 0});
    s.truncate = false;
    s.best_fit = false;
    return TextGenerator::Generate(text_, s).size.y;
}

}  // namespace engine
