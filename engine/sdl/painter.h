#pragma once
// Drawing primitives over an SDL renderer, in screen pixels from the lower-left corner (the
// engine's screen points). Everything is triangles: consecutive shapes with the same texture and
// blending go to SDL as one batch, so a scene of many sprites costs few calls.
//
// A quad is four screen points: the lower-left, upper-left, upper-right and lower-right corners of
// what it shows (a sprite's picture, a box), so rotation, scale, skew and flips are all the points.
#include <SDL2/SDL_render.h>

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"

namespace engine {
class Texture2D;
}

namespace engine::sdl {

class LabelCache;
class TextureCache;

struct Quad {
    Vector2 p[4];  // lower-left, upper-left, upper-right, lower-right
    static Quad FromRect(const Rect& r);
    Vector2 Center() const { return (p[0] + p[2]) * 0.5f; }
    // Lengths of the bottom and left edges.
    float Width() const { return (p[3] - p[0]).Magnitude(); }
    float Height() const { return (p[1] - p[0]).Magnitude(); }
    // The point at local pixels (a, b) from the lower-left corner along the edges.
    Vector2 At(float a, float b) const;
    // The point at fractions (x, y) of the edges from the lower-left corner.
    Vector2 AtFraction(Vector2 f) const { return p[0] + (p[3] - p[0]) * f.x + (p[1] - p[0]) * f.y; }
    // The part of the quad over a rectangle of fractions.
    Quad Part(const Rect& fractions) const;
    Quad Moved(Vector2 offset) const;
    // False when the quad shows its picture mirrored.
    bool Upright() const;
};

class Painter {
public:
    Painter(SDL_Renderer* renderer, TextureCache& textures, LabelCache& labels);

    // --- frame ---
    // Starts a frame of the given size in pixels, cleared to black.
    void Begin(int width, int height);
    // Hands the batched triangles to SDL (done before anything that is not a triangle).
    void Flush();
    // Nothing outside the rectangle is drawn until the next call; null lifts the clip.
    void Clip(const Rect* screen_rect);
    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureCache& Textures() { return textures_; }
    LabelCache& Labels() { return labels_; }

    // --- shapes ---
    // `replace` writes the colour as it is (a camera's background), else it blends.
    void FillRect(const Rect& r, Color c, bool replace = false);
    void FillQuad(const Quad& q, Color c);
    // Multiplies what is drawn under the rectangle by the colour.
    void Tint(const Rect& r, Color c);
    // `source` is in the texture's pixels from its lower-left corner. False when the texture
    // cannot be drawn (a placeholder, or an upload failed).
    bool Picture(const Texture2D& texture, const Rect& source, const Quad& q, Color tint);
    // An SDL texture's normalised rectangle (u0, v0 at the upper left, as SDL keeps rows) on a quad.
    void Textured(SDL_Texture* texture, float u0, float v0, float u1, float v1, const Quad& q, Color tint);
    // A polygon given as a fan of fractions of the quad (the first point is the fan's centre),
    // showing the texture's normalised rectangle (u0, v0 at the quad's lower left, u1, v1 at its
    // upper right); untextured with a null texture.
    void Fan(SDL_Texture* texture, const std::vector<Vector2>& fractions, const Quad& q, const Rect& uv, Color tint);
    // A box with rounded corners inset by `inset` pixels from the quad's edges.
    void RoundedBox(const Quad& q, float radius, float inset, Color c);
    // A soft round spot, full colour in the middle and clear at `radius`; `additive` makes it a glow.
    void Spot(Vector2 center, float radius, Color c, bool additive = false);

    // --- text ---
    // One line centred in the quad, shrunk to fit its width; `size` in pixels. False when no text
    // could be drawn.
    bool Label(const std::string& text, const Quad& q, int size, Color c, float padding = 2);

    // --- placeholders ---
    // The stand-in for a missing picture: a rounded box in the name's colour, outlined darker,
    // with the name on it, all tinted like the picture would be.
    void Placeholder(const Quad& q, const std::string& name, Color tint);
    // A light, steady colour for a name: the same name always gets the same colour.
    static Color PlaceholderColor(const std::string& name);

    // The frame as drawn so far, rows from the top, four bytes r, g, b, a per pixel.
    bool ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height);

private:
    void Emit(SDL_Texture* texture, SDL_BlendMode mode, const SDL_Vertex* v, int count, const int* indices,
              int index_count);
    SDL_Vertex Vertex(Vector2 screen, Color c, float u = 0, float v = 0) const;
    void Solid(const Quad& q, Color c, SDL_BlendMode mode);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    LabelCache& labels_;
    int width_ = 0;
    int height_ = 0;
    // The batch.
    SDL_Texture* batch_texture_ = nullptr;
    SDL_BlendMode batch_mode_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Vertex> fan_vertices_;
    std::vector<int> fan_indices_;
};

}  // namespace engine::sdl
