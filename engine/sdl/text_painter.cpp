/*
 * Walks the layout's lines with a pen that starts at the line's x and moves right by each run's
 * advance. Each run's label texture comes from the painter's label cache and is laid over the part
 * of the box it covers. Places are worked out in layout units and passed to Quad::Part as
 * fractions, so text follows the box's rotation and skew.
 */
#include "engine/sdl/text_painter.h"

#include <cmath>

#include "engine/sdl/label_cache.h"
#include "engine/sdl/painter.h"
#include "engine/ui/font.h"
#include "engine/ui/text_generator.h"

namespace engine::sdl {

void TextPainter::Draw(Painter& painter, const TextLayout& layout, const Quad& box, Vector2 units, const Font* font,
                       bool bold, bool italic, Color color) {
    if (units.x <= 0 || units.y <= 0 || color.a <= 0) return;
    // Screen pixels per layout unit, along the box's height (its width may be skewed alike).
    const float scale = box.Height() / units.y;
    if (scale <= 0) return;
    const std::string path = font ? font->FilePath() : std::string();
    const bool upright = box.Upright();
    for (const TextLine& line : layout.lines) {
        float x = line.x;
        for (const TextRun& run : line.runs) {
            const float advance = font ? font->LineWidth(run.text, run.size, run.bold || bold) : run.size * 0.6f;
            int pixels = static_cast<int>(std::lround(run.size * scale));
            int style =
                ((run.bold || bold) ? LabelCache::kBold : 0) | ((run.italic || italic) ? LabelCache::kItalic : 0);
            if (pixels >= kMinPixels && !run.text.empty()) {
                LabelCache::Label label = painter.Labels().Get(run.text, std::min(pixels, kMaxPixels), style, path);
                if (label.texture) {
                    // The label's own size, at the run's place; its top is the line's top.
                    float w = static_cast<float>(label.width) / scale, h = static_cast<float>(label.height) / scale;
                    // Line y counts down from the box's top, but fractions count up from its
                    // lower-left corner. In a box 100 units high, a label 30 high at y 20 has its
                    // top at 80 and covers fractions 0.5 to 0.8.
                    float top = units.y - line.y;
                    Rect part(x / units.x, (top - h) / units.y, w / units.x, h / units.y);
                    Color c =
                        run.has_color ? Color(run.color.r, run.color.g, run.color.b, run.color.a * color.a) : color;
                    Quad q = box.Part(part);
                    if (upright)
                        painter.Textured(label.texture, 0, 0, 1, 1, q, c);
                    else
                        painter.Textured(label.texture, 1, 0, 0, 1, q, c);
                }
            }
            // Runs too small to draw still move the pen, so later runs keep their places.
            x += advance;
        }
    }
}

}  // namespace engine::sdl
