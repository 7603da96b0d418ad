#pragma once
// Draws what the immediate-mode GUI recorded this frame (engine/ui/gui_pass.h), over everything
// else: boxes and buttons as rounded boxes in their state's colour, toggles with their check box,
// sliders and scroll bars as tracks and thumbs, labels and the controls' texts in their style.
namespace engine {
struct GuiDrawCommand;
}

namespace engine::sdl {

class Painter;

class GuiPainter {
public:
    explicit GuiPainter(Painter& painter) : painter_(painter) {}
    void Draw();

private:
    void DrawCommand(const GuiDrawCommand& c);

    Painter& painter_;
};

}  // namespace engine::sdl
