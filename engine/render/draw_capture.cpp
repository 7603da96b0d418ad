/*
 * Paints the scene into a texture on the CPU, one camera after another in depth order. For each
 * camera, Render fills the background if the clear flags ask for it, then passes the sprites from
 * DrawList::Build to DrawSprite, which projects the corners to pixels and maps each covered pixel
 * back into the sprite. There is no depth test: whatever is painted later lies on top, so the
 * result depends on DrawList's order.
 */
#include "engine/render/draw_capture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_piece_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"

namespace engine {

namespace {

// Source over destination, with colours not premultiplied by alpha: white at alpha 0.25 over
// opaque black gives 0.25 grey, still opaque.
Color Blend(Color dst, Color src) {
    float a = src.a;
    return {src.r * a + dst.r * (1 - a), src.g * a + dst.g * (1 - a), src.b * a + dst.b * (1 - a), a + dst.a * (1 - a)};
}

// Inside a convex, counter-clockwise outline (edges included).
bool InOutline(const std::vector<Vector2>& outline, float u, float v) {
    for (size_t i = 0; i < outline.size(); ++i) {
        Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // A negative cross product puts the point to the right of edge a-b, hence outside: for the
        // edge (0, 0) to (1, 0), the point (0.5, -0.1) gives -0.1. The modulo closes the outline,
        // and an empty outline accepts every point.
        if ((b.x - a.x) * (v - a.y) - (b.y - a.y) * (u - a.x) < 0) return false;
    }
    return true;
}

void DrawSprite(Texture2D& out, const Camera& camera, const SpriteRenderer& renderer, float scale) {
    Vector3 world[4];
    if (!renderer.WorldCorners(world)) return;
    Sprite* sprite = renderer.GetSprite();
    Texture2D* texture = sprite->GetTexture();
    Vector2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = Vector2(camera.WorldToScreenPoint(world[i])) * scale;
    // The quad is a parallelogram: origin at the picture's lower-left, u along its bottom edge,
    // v along its left edge.
    Vector2 eu = p[3] - p[0], ev = p[1] - p[0];
    // Signed area of the parallelogram. Near zero the sprite is edge-on or has no size, and the
    // divisions below would blow up. A mirrored sprite gives a negative value, which still works
    // because the numerators change sign too.
    float det = eu.x * ev.y - eu.y * ev.x;
    if (std::abs(det) < 1e-6f) return;
    float xmin = std::min({p[0].x, p[1].x, p[2].x, p[3].x}), xmax = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    float ymin = std::min({p[0].y, p[1].y, p[2].y, p[3].y}), ymax = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    // The pixel box is cut to the picture, so a sprite partly or wholly off it never addresses
    // pixels outside.
    int x0 = std::max(0, static_cast<int>(std::floor(xmin))),
        x1 = std::min(out.Width() - 1, static_cast<int>(std::ceil(xmax)));
    int y0 = std::max(0, static_cast<int>(std::floor(ymin))),
        y1 = std::min(out.Height() - 1, static_cast<int>(std::ceil(ymax)));
    const Rect& r = sprite->GetRect();
    Color tint = renderer.GetColor();
    auto* piece = dynamic_cast<const SpritePieceRenderer*>(&renderer);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Vector2 d = Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - p[0];
            // Solves d = u * eu + v * ev. With eu = (100, 0), ev = (0, 50) and d = (25, 10), det
            // is 5000, u is 0.25 and v is 0.2.
            float u = (d.x * ev.y - d.y * ev.x) / det;
            float v = (eu.x * d.y - eu.y * d.x) / det;
            // The upper ends are excluded, so sprites meeting along an edge do not both claim a
            // pixel centre lying on it.
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            if (piece && !InOutline(piece->Outline(), u, v)) continue;
            Color src = tint;
            if (texture && !texture->IsPlaceholder() && texture->IsReadable()) {
                src =
                    src * texture->GetPixel(static_cast<int>(r.x + u * r.width), static_cast<int>(r.y + v * r.height));
            } else if (u < 0.02f || u > 0.98f || v < 0.02f || v > 0.98f) {
                src = Color(tint.r * 0.3f, tint.g * 0.3f, tint.b * 0.3f, tint.a);  // the stand-in's frame
            }
            out.SetPixel(x, y, Blend(out.GetPixel(x, y), src));
        }
    }
}

}  // namespace

std::unique_ptr<Texture2D> DrawCapture::Render(int scale) {
    // Out-of-range scales are pulled in, not refused: 0 becomes 1 and 20 becomes 8.
    scale = std::clamp(scale, 1, 8);
    auto out = std::make_unique<Texture2D>(Screen::Width() * scale, Screen::Height() * scale, Color::Black);
    for (Camera* camera : DrawList::Cameras()) {
        Rect px = camera->PixelRect();
        if (camera->ClearFlags() == CameraClearFlags::SolidColor || camera->ClearFlags() == CameraClearFlags::Skybox) {
            Color bg = camera->BackgroundColor();
            // The default background colour has alpha 0, which would leave see-through areas in
            // the saved picture.
            bg.a = 1;
            for (int y = static_cast<int>(px.y) * scale; y < static_cast<int>(px.YMax()) * scale; ++y)
                for (int x = static_cast<int>(px.x) * scale; x < static_cast<int>(px.XMax()) * scale; ++x)
                    out->SetPixel(x, y, bg);
        }
        // Renderers that are not sprites are passed over.
        for (Renderer* r : DrawList::Build(*camera))
            if (auto* sr = dynamic_cast<SpriteRenderer*>(r)) DrawSprite(*out, *camera, *sr, static_cast<float>(scale));
    }
    out->Apply();
    return out;
}

bool DrawCapture::CaptureToFile(const std::string& path, int scale) {
    auto picture = Render(scale);
    return picture->SavePNGFile(path);
}

}  // namespace engine
