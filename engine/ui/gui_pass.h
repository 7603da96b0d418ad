#pragma once
// Runs the immediate-mode GUI once a frame and keeps what the repaint drew, for the back end to
// draw over everything else (and for tests to read).
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/ui/gui_style.h"

namespace engine {

class Texture2D;

struct GuiDrawCommand {
    enum class Kind { Box, Label, Button, Toggle, SliderTrack, SliderThumb, ScrollbarTrack, ScrollbarThumb, Texture };
    Kind kind = Kind::Box;
    // Screen pixels from the upper left, scroll views applied.
    Rect rect;
    // Nothing outside it is drawn.
    Rect clip;
    std::string text;
    GUIStyle style;
    // GUI colour times the background colour (boxes) and times the content colour (text).
    Color background;
    Color textColor;
    bool hover = false;
    bool active = false;
    bool on = false;
    // Texture commands: the picture (valid during the frame), the part of it shown (fractions,
    // origin lower left) and whether it blends by its alpha.
    Texture2D* texture = nullptr;
    Rect uv{0, 0, 1, 1};
    bool alphaBlend = true;
};

class GuiPass {
public:
    // The GUI of every active behaviour: one pass per pointer event of the frame, then the repaint.
    static void Run();
    static const std::vector<GuiDrawCommand>& Commands();
    // Records a command (controls, while repainting).
    static void Record(GuiDrawCommand command);
    static void Reset();
};

}  // namespace engine
