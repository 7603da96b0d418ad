#pragma once
// A text on a canvas: the string, a font by resource name ("Arial.ttf" is the built-in one), a
// size, colour and alignment, rich-text markup, line spacing, wrapping and truncation, and best
// fit (the largest size between a minimum and a maximum at which the text fits its rect).
#include <string>

#include "engine/data/enum_info.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/text_generator.h"

namespace engine {

class Font;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

template <>
struct EnumInfo<FontStyle> {
    static constexpr EnumEntry<FontStyle> entries[] = {{FontStyle::Normal, "Normal"},
                                                       {FontStyle::Bold, "Bold"},
                                                       {FontStyle::Italic, "Italic"},
                                                       {FontStyle::BoldAndItalic, "BoldAndItalic"}};
};
template <>
struct EnumInfo<HorizontalWrapMode> {
    static constexpr EnumEntry<HorizontalWrapMode> entries[] = {{HorizontalWrapMode::Wrap, "Wrap"},
                                                                {HorizontalWrapMode::Overflow, "Overflow"}};
};
template <>
struct EnumInfo<VerticalWrapMode> {
    static constexpr EnumEntry<VerticalWrapMode> entries[] = {{VerticalWrapMode::Truncate, "Truncate"},
                                                              {VerticalWrapMode::Overflow, "Overflow"}};
};

class Text : public Graphic, public ILayoutElement {
public:
    void Reflect(FieldVisitor& f) override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // The default font until one is set.
    Font* GetFont() const;
    void SetFont(Font* font);
    // By resource name; an unknown name keeps the current font (the error is logged).
    void SetFontName(const std::string& name);

    int FontSize() const { return font_size_; }
    void SetFontSize(int size) { font_size_ = size; }
    FontStyle GetFontStyle() const { return font_style_; }
    void SetFontStyle(FontStyle style) { font_style_ = style; }
    float LineSpacing() const { return line_spacing_; }
    void SetLineSpacing(float spacing) { line_spacing_ = spacing; }
    bool SupportRichText() const { return rich_text_; }
    void SetSupportRichText(bool on) { rich_text_ = on; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    HorizontalWrapMode HorizontalOverflow() const { return horizontal_overflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { horizontal_overflow_ = m; }
    VerticalWrapMode VerticalOverflow() const { return vertical_overflow_; }
    void SetVerticalOverflow(VerticalWrapMode m) { vertical_overflow_ = m; }
    bool ResizeTextForBestFit() const { return best_fit_; }
    void SetResizeTextForBestFit(bool on) { best_fit_ = on; }
    int ResizeTextMinSize() const { return best_fit_min_; }
    void SetResizeTextMinSize(int size) { best_fit_min_ = size; }
    int ResizeTextMaxSize() const { return best_fit_max_; }
    void SetResizeTextMaxSize(int size) { best_fit_max_ = size; }

    // The text laid out in its rect as it is drawn.
    TextLayout GenerateLayout() const;
    // The size it is drawn at (the best-fit result when best fit is on).
    int CachedFontSize() const { return GenerateLayout().font_size; }

    // Layout: the unwrapped width, and the height wrapped at the current width.
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;

private:
    TextSettings Settings(Vector2 extents) const;

    std::string text_;
    std::string font_name_ = "Arial.ttf";
    mutable Font* font_ = nullptr;
    int font_size_ = 14;
    FontStyle font_style_ = FontStyle::Normal;
    float line_spacing_ = 1;
    bool rich_text_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontal_overflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical_overflow_ = VerticalWrapMode::Truncate;
    bool best_fit_ = false;
    int best_fit_min_ = 10;
    int best_fit_max_ = 40;
};

}  // namespace engine
