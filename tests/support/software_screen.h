#pragma once
// A frame drawn by SDL's software renderer into memory: exactly what the window draws, with no
// display. Pixels are read from the lower left, as the engine counts screen points.
#include <SDL2/SDL.h>

#include <memory>

#include "engine/core/color.h"
#include "engine/sdl/frame_painter.h"

namespace engine::sdl {

class SoftwareScreen {
public:
    SoftwareScreen(int width, int height) : width_(width), height_(height) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_) frame_ = std::make_unique<FramePainter>(renderer_);
    }
    ~SoftwareScreen() {
        frame_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    bool Ok() const { return frame_ != nullptr; }
    void Draw() {
        frame_->Draw(width_, height_);
        SDL_RenderPresent(renderer_);
    }
    Color32 At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + (height_ - 1 - y) * surface_->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    static Color32 Opaque(Color c) {
        Color32 b(c);
        return {b.r, b.g, b.b, 255};
    }

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FramePainter> frame_;
};

}  // namespace engine::sdl
