/*
 * Paints the GUI commands recorded for this frame, in their recorded order, so later ones cover
 * earlier ones. Each command sets its own clip, then draws either a texture or a box with optional
 * text on it. Commands count y from the top and the painter from the bottom, so rectangles are
 * flipped before drawing, while the text layout still gets the unflipped one.
 */
#include "engine/sdl/gui_painter.h"

#include <algorithm>

#include "engine/render/texture2d.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/text_painter.h"
#include "engine/ui/font.h"
#include "engine/ui/gui_pass.h"

namespace engine::sdl {

namespace {

using Kind = GuiDrawCommand::Kind;

constexpr float kCheckSide = 16;

float Radius(Kind kind) {
    switch (kind) {
        case Kind::Button:
        case Kind::Toggle:
        case Kind::SliderThumb:
        case Kind::ScrollbarThumb: return 4;
        default: return 2;
    }
}

}  // namespace

void GuiPainter::Draw() {
    for (const GuiDrawCommand& c : GuiPass::Commands()) DrawCommand(c);
    // The last command's clip would otherwise stay on for whatever is drawn next.
    painter_.Clip(nullptr);
}

void GuiPainter::DrawCommand(const GuiDrawCommand& c) {
    const float h = static_cast<float>(painter_.Height());
    // The GUI counts from the upper left; the painter from the lower left.
    auto flip = [h](const Rect& r) { return Rect(r.x, h - r.y - r.height, r.width, r.height); };
    // On a screen 720 high, y = 10 with height 30 becomes 720 - 10 - 30 = 680, the lower edge seen
    // from below.
    Rect clip = flip(c.clip);
    painter_.Clip(&clip);
    Rect area = flip(c.rect);
    if (c.kind == Kind::Texture) {
        if (!c.texture) return;
        Color tint = c.background;
        // Without alpha blending the recorded alpha is ignored and the tint counts as opaque.
        if (!c.alphaBlend) tint.a = 1;
        // The uv fractions become texture pixels, which is what Picture expects.
        Rect source(c.uv.x * static_cast<float>(c.texture->Width()), c.uv.y * static_cast<float>(c.texture->Height()),
                    c.uv.width * static_cast<float>(c.texture->Width()),
                    c.uv.height * static_cast<float>(c.texture->Height()));
        if (!painter_.Picture(*c.texture, source, Quad::FromRect(area), tint))
            painter_.Placeholder(Quad::FromRect(area), c.texture->Name(), tint);
        return;
    }
    Rect text_area = area;
    if (c.kind == Kind::Toggle) {
        // The check box at the left, the text beside it.
        float side = std::min(kCheckSide, area.height);
        Rect box(area.x, area.y + (area.height - side) / 2, side, side);
        // A toggle with no visible background still needs a box to show its state in.
        Color back = c.background.a > 0 ? c.background : Color(0.3f, 0.3f, 0.3f, 0.9f);
        painter_.RoundedBox(Quad::FromRect(box), Radius(c.kind), 0, back);
        // A side of 16 gives an inset of 4, so an 8-pixel mark; the inset uses up the corner
        // radius of 4 and leaves the mark square.
        if (c.on) painter_.RoundedBox(Quad::FromRect(box), Radius(c.kind), side * 0.25f, c.textColor);
        text_area = Rect(area.x + side + 4, area.y, std::max(0.0f, area.width - side - 4), area.height);
    } else if (c.kind != Kind::Label && c.background.a > 0) {
        painter_.RoundedBox(Quad::FromRect(area), Radius(c.kind), 0, c.background);
    }
    if (c.text.empty()) return;
    const GUIStyle& s = c.style;
    // The content area: the rect less the style's padding (upper-left counting: top is at y).
    Rect gui_text = c.rect;
    if (c.kind == Kind::Toggle)
        gui_text = Rect(c.rect.x + (text_area.x - area.x), c.rect.y, text_area.width, c.rect.height);
    TextLayout layout = s.LayoutText(c.text, gui_text);
    // Here y is the lower edge, so the bottom padding moves it up. Padding larger than the area
    // gives an empty size, not a negative one.
    Rect content(text_area.x + static_cast<float>(s.padding.left), text_area.y + static_cast<float>(s.padding.bottom),
                 std::max(0.0f, text_area.width - static_cast<float>(s.padding.Horizontal())),
                 std::max(0.0f, text_area.height - static_cast<float>(s.padding.Vertical())));
    bool bold = s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic;
    bool italic = s.fontStyle == FontStyle::Italic || s.fontStyle == FontStyle::BoldAndItalic;
    TextPainter::Draw(painter_, layout, Quad::FromRect(content), content.Size(), s.EffectiveFont(), bold, italic,
                      c.textColor);
}

}  // namespace engine::sdl
