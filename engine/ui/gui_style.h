#pragma once
// How an immediate-mode GUI control looks: text colour per state, font and size, alignment,
// wrapping, rich text, padding. Copies are independent (the developer overlay copies the skin's
// styles and changes their font size).
#include <string>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class Font;

struct GUIStyleState {
    Color textColor = Color::White;
    // The fill of the control's box; clear for none.
    Color background = Color::Clear;
};

class GUIStyle {
public:
    GUIStyle() = default;
    explicit GUIStyle(std::string style_name) : name(std::move(style_name)) {}

    // Font size 0 means the default size.
    int EffectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
    const Font* EffectiveFont() const;
    // Height of one line of text.
    float LineHeight() const;
    // The size the text needs, padding included, without wrapping.
    Vector2 CalcSize(const std::string& text) const;
    // The height the text needs at the width, padding included (wrapped when `wordWrap`).
    float CalcHeight(const std::string& text, float width) const;
    // The text laid out in the rect's content area (the rect less padding).
    TextLayout LayoutText(const std::string& text, const Rect& rect) const;

    static constexpr int kDefaultFontSize = 14;

    std::string name;
    GUIStyleState normal;
    GUIStyleState hover;
    GUIStyleState active;
    GUIStyleState onNormal;
    Font* font = nullptr;
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool richText = true;
    bool clipping = true;
    RectOffset padding;
    RectOffset margin;
    // 0: sized by the rect given.
    float fixedWidth = 0;
    float fixedHeight = 0;
};

}  // namespace engine
