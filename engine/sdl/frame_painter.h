#pragma once
// Everything one frame draws, in order: the world through the cameras (with the canvases they
// draw), the overlay canvases, then the immediate-mode GUI. It draws into any SDL renderer: the
// window's, or a software renderer over a memory surface (tests draw a frame with no display).
#include <SDL2/SDL_render.h>

#include <vector>

#include "engine/sdl/canvas_painter.h"
#include "engine/sdl/gui_painter.h"
#include "engine/sdl/label_cache.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/texture_cache.h"
#include "engine/sdl/world_painter.h"

namespace engine::sdl {

class FramePainter {
public:
    explicit FramePainter(SDL_Renderer* renderer)
        : textures_(renderer),
          labels_(renderer),
          painter_(renderer, textures_, labels_),
          canvases_(painter_),
          world_(painter_, canvases_),
          gui_(painter_) {}

    // A frame of `width` × `height` pixels, left in the renderer's target.
    void Draw(int width, int height) {
        painter_.Begin(width, height);
        world_.Draw();
        canvases_.DrawOverlays();
        gui_.Draw();
        painter_.Flush();
    }
    // Frees what was not drawn for a while (after the frame is shown).
    void EndFrame() {
        textures_.EndFrame();
        labels_.EndFrame();
    }
    Painter& GetPainter() { return painter_; }

private:
    TextureCache textures_;
    LabelCache labels_;
    Painter painter_;
    CanvasPainter canvases_;
    WorldPainter world_;
    GuiPainter gui_;
};

}  // namespace engine::sdl
