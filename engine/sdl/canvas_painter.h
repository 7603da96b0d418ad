#pragma once
// Draws canvases: every graphic of a canvas in hierarchy order (images whole or partly filled,
// texts), clipped to the masks above it, in its canvas groups' alpha. A nested canvas that sorts
// on its own is drawn as a canvas of its own.
//
// Overlay canvases (and camera canvases without a camera) are drawn over the world, in sorting
// order. Camera canvases are drawn by their camera, and world canvases by every camera that sees
// their layer, each in its place among the world's renderers (world_painter.h).
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace engine::sdl {

class Painter;
struct Quad;

class CanvasPainter {
public:
    explicit CanvasPainter(Painter& painter) : painter_(painter) {}

    // Canvases that sort on their own (roots, and nested ones overriding the sorting), enabled on
    // active objects, back to front.
    static std::vector<Canvas*> SortingCanvases();
    // Those a camera draws (camera canvases of that camera, world canvases on its layers); null:
    // those drawn over everything.
    static std::vector<Canvas*> CanvasesOf(const Camera* camera);
    // Where a canvas falls among renderers: its sorting layer's place, then its order.
    static std::pair<int, int> SortKey(Canvas& canvas);

    // One sorting canvas through a camera (null for the screen), inside `clip` (screen pixels).
    void Draw(Canvas& canvas, const Camera* camera, const Rect& clip);
    void DrawOverlays();

    // The part of a rectangle an image fills, as a fan of fractions of the rectangle (the first
    // point is the fan's centre); empty when nothing is filled. Method and origin are numbered as
    // in Image::FillMethod and the fill origins (horizontal: left, right; vertical: bottom, top;
    // radial 90: corners from the lower left clockwise; radial 180: edges bottom, left, top,
    // right; radial 360: bottom, right, top, left).
    static std::vector<Vector2> FillShape(int method, int origin, float amount, bool clockwise);

private:
    void Walk(GameObject* go, const GameObject* root, Rect clip);
    void DrawGraphic(const Graphic& g, const Rect& clip);
    void DrawImage(const Image& image, const Quad& q, Color color);
    void DrawText(const Text& text, const Quad& q, Color color);
    Quad ScreenQuad(const Graphic& g) const;
    Rect ScreenRect(const GameObject* go) const;
    void SetClip(const Rect& clip);

    Painter& painter_;
    const Camera* camera_ = nullptr;
    Rect clip_{};
    bool clip_set_ = false;
};

}  // namespace engine::sdl
