#pragma once
// Draws a laid-out text (engine/ui/text_generator.h) with SDL2_ttf: each run of each line as a
// label at the size it has on screen, so text stays sharp at any canvas scale. The layout decides
// where lines and runs go; the labels only fill them in.
#include <string>

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace engine {
class Font;
struct TextLayout;
}  // namespace engine

namespace engine::sdl {

class Painter;
struct Quad;

class TextPainter {
public:
    // `box` is the laid-out box on the screen and `units` its size in the layout's units (canvas
    // units, or pixels for the immediate-mode GUI). `bold` and `italic` add to the runs' own
    // markup. Runs without a colour of their own take `color`; coloured runs keep their colour with
    // `color`'s alpha over it.
    static void Draw(Painter& painter, const TextLayout& layout, const Quad& box, Vector2 units, const Font* font,
                     bool bold, bool italic, Color color);
    // Sizes of labels are held between these, in pixels.
    static constexpr int kMinPixels = 4;
    static constexpr int kMaxPixels = 256;
};

}  // namespace engine::sdl
