/*
 * Turns UI canvases into quads, fans and text handed to the painter. SortingCanvases picks and
 * orders the canvases, CanvasesOf narrows them to one camera or to the overlay, and Draw walks one
 * canvas's object tree, parents before children, narrowing the clip at enabled masks. DrawGraphic
 * turns a graphic's corners into a screen quad and passes it on as image or text. Draw stores the
 * camera and resets the clip cache first, because the corner and clip helpers read that state;
 * FillShape is static and stands apart from it.
 */
#include "engine/sdl/canvas_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/text_painter.h"
#include "engine/sdl/texture_cache.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::sdl {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDegrees = kPi / 180.0f;

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

bool Empty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

Canvas* OwnCanvas(const GameObject* go) {
    for (auto* c : go->GetComponents<Canvas>())
        if (c->Enabled()) return c;
    return nullptr;
}

// Where a ray from `c` (inside the unit square or on its edge) leaves the square.
Vector2 Exit(Vector2 c, float angle) {
    Vector2 d(std::cos(angle), std::sin(angle));
    // t ends as the distance to the nearest side the ray heads for. Components near zero are
    // skipped: straight up from corner (0, 0), rounding can make d.x a tiny negative, whose t of 0
    // would end the ray at the corner instead of at (0, 1).
    float t = 1e9f;
    if (d.x > 1e-5f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-5f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-5f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-5f) t = std::min(t, -c.y / d.y);
    return {std::clamp(c.x + d.x * t, 0.0f, 1.0f), std::clamp(c.y + d.y * t, 0.0f, 1.0f)};
}

// The sector of the square seen from `c`, from `start` turning by `sweep` (radians, positive
// counter-clockwise): the rays at its two ends and at every corner inside it.
std::vector<Vector2> Sector(Vector2 c, float start, float sweep) {
    // Angles here are measured from start in the turning direction, so they run from 0 to the size
    // of the sweep whichever way it turns.
    std::vector<float> angles = {0, std::abs(sweep)};
    const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    float sign = sweep < 0 ? -1.0f : 1.0f;
    for (Vector2 k : corners) {
        Vector2 d = k - c;
        // A corner that is the centre itself has no direction, and atan2 of zeros would add a
        // false ray.
        if (d.SqrMagnitude() < 1e-10f) continue;
        float rel = (std::atan2(d.y, d.x) - start) * sign;
        rel = std::fmod(rel, 2 * kPi);
        if (rel < 0) rel += 2 * kPi;
        // Corners on an end ray are left out, as that ray already reaches them; the margin absorbs
        // rounding, also where a near-zero angle has wrapped to almost a full turn.
        if (rel > 1e-5f && rel < std::abs(sweep) - 1e-5f) angles.push_back(rel);
    }
    std::sort(angles.begin(), angles.end());
    std::vector<Vector2> fan = {c};
    for (float a : angles) fan.push_back(Exit(c, start + sign * a));
    return fan;
}

}  // namespace

std::vector<Vector2> CanvasPainter::FillShape(int method, int origin, float amount, bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return {};
    using M = Image::FillMethod;
    switch (static_cast<M>(method)) {
        case M::Horizontal:
        case M::Vertical: {
            bool horizontal = static_cast<M>(method) == M::Horizontal;
            bool from_far = (origin & 1) == 1;  // right, or top
            float lo = from_far ? 1 - amount : 0, hi = from_far ? 1 : amount;
            Rect r = horizontal ? Rect::MinMaxRect(lo, 0, hi, 1) : Rect::MinMaxRect(0, lo, 1, hi);
            return {r.Center(),           {r.XMin(), r.YMin()}, {r.XMin(), r.YMax()},
                    {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}, {r.XMin(), r.YMin()}};
        }
        case M::Radial90: {
            // The corner the fill turns about, and the direction into the rectangle from it.
            const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            const float inward[4] = {45, -45, -135, 135};
            // The quarter turn is centred on n. For origin 0, clockwise, amount 0.5, it starts at
            // 90 degrees and turns by -45, giving the triangle (0, 0), (0, 1), (1, 1).
            float n = inward[origin & 3] * kDegrees, half = 45 * kDegrees;
            return clockwise ? Sector(centres[origin & 3], n + half, -amount * 2 * half)
                             : Sector(centres[origin & 3], n - half, amount * 2 * half);
        }
        case M::Radial180: {
            const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            const float inward[4] = {90, 0, -90, 180};
            float n = inward[origin & 3] * kDegrees, half = 90 * kDegrees;
            return clockwise ? Sector(centres[origin & 3], n + half, -amount * 2 * half)
                             : Sector(centres[origin & 3], n - half, amount * 2 * half);
        }
        case M::Radial360: {
            const float starts[4] = {-90, 0, 90, 180};
            float start = starts[origin & 3] * kDegrees;
            return Sector({0.5f, 0.5f}, start, (clockwise ? -1.0f : 1.0f) * amount * 2 * kPi);
        }
    }
    return {};
}

std::vector<Canvas*> CanvasPainter::SortingCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Canvas::ActiveCanvases())
        if (c->IsRootCanvas() || c->OverrideSorting()) out.push_back(c);
    // Pairs compare the layer first, so (0, 5) lies beneath (1, -3). Equal keys fall back to the
    // root's render order, and then to the order of ActiveCanvases, which the stable sort keeps.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        auto ka = SortKey(*a), kb = SortKey(*b);
        if (ka != kb) return ka < kb;
        return a->RootCanvas()->RenderOrder() < b->RootCanvas()->RenderOrder();
    });
    return out;
}

std::pair<int, int> CanvasPainter::SortKey(Canvas& canvas) {
    return {SortingLayer::GetLayerValueFromID(canvas.SortingLayerID()), canvas.SortingOrder()};
}

std::vector<Canvas*> CanvasPainter::CanvasesOf(const Camera* camera) {
    std::vector<Canvas*> out;
    for (Canvas* c : SortingCanvases()) {
        Canvas* root = c->RootCanvas();
        RenderMode mode = root->GetRenderMode();
        Camera* own = root->WorldCamera();
        bool overlay = mode == RenderMode::ScreenSpaceOverlay || (mode == RenderMode::ScreenSpaceCamera && !own);
        if (!camera) {
            if (overlay) out.push_back(c);
            continue;
        }
        if (mode == RenderMode::ScreenSpaceCamera && own == camera) out.push_back(c);
        if (mode == RenderMode::WorldSpace) {
            int layer = c->GetGameObject()->Layer();
            // A layer outside 0 to 31 has no mask bit, so such a canvas is drawn by every camera;
            // testing the range first also keeps the shift valid.
            if (layer < 0 || layer >= 32 || (camera->CullingMask() & (1 << layer)) != 0) out.push_back(c);
        }
    }
    return out;
}

void CanvasPainter::DrawOverlays() {
    Rect screen(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    for (Canvas* c : CanvasesOf(nullptr)) Draw(*c, nullptr, screen);
}

void CanvasPainter::SetClip(const Rect& clip) {
    // Skips the painter call when the clip has not changed, as is common between siblings. That
    // holds only while nothing else sets the painter's clip during a Draw.
    if (clip_set_ && clip == clip_) return;
    clip_ = clip;
    clip_set_ = true;
    painter_.Clip(&clip_);
}

void CanvasPainter::Draw(Canvas& canvas, const Camera* camera, const Rect& clip) {
    camera_ = camera;
    // Forgets the remembered clip: the painter's may have changed since the last canvas, and an
    // equal rectangle would then be skipped.
    clip_set_ = false;
    GameObject* root = canvas.GetGameObject();
    // Masks above a canvas that sorts on its own still clip it.
    Rect start = clip;
    for (Transform* t = root->GetTransform()->Parent(); t; t = t->Parent())
        if (auto* mask = t->GetGameObject()->GetComponent<Mask>(); mask && mask->Enabled())
            start = Intersect(start, ScreenRect(t->GetGameObject()));
    Walk(root, root, start);
    painter_.Clip(nullptr);
    clip_set_ = false;
}

void CanvasPainter::Walk(GameObject* go, const GameObject* root, Rect clip) {
    if (!go->ActiveSelf()) return;
    if (go != root) {
        // SortingCanvases lists this canvas separately, so going on would draw its subtree twice.
        // The root is exempt, or such a canvas would draw nothing itself.
        if (Canvas* own = OwnCanvas(go); own && own->OverrideSorting()) return;  // drawn on its own
    }
    Mask* mask = go->GetComponent<Mask>();
    if (mask && !mask->Enabled()) mask = nullptr;
    // A mask with its graphic hidden still clips. Its own graphics are drawn before the clip
    // narrows, so the mask's area limits just its children.
    if (!mask || mask->ShowMaskGraphic())
        for (Graphic* g : go->GetComponents<Graphic>())
            if (g->Enabled()) DrawGraphic(*g, clip);
    if (mask) clip = Intersect(clip, ScreenRect(go));
    if (Empty(clip)) return;
    // Children come after their parent and later siblings after earlier ones, so they land on top.
    // The clip is passed by value and never widens on the way down.
    for (Transform* t : go->GetTransform()->Children()) Walk(t->GetGameObject(), root, clip);
}

Quad CanvasPainter::ScreenQuad(const Graphic& g) const {
    Quad q;
    RectTransform* rect = g.GetRectTransform();
    if (!rect) return q;
    Vector3 world[4];
    rect->GetWorldCorners(world);
    // Without a camera, world positions already count as screen pixels. DrawGraphic relies on the
    // corner order: 0 to 3 runs along the width, 0 to 1 up the height.
    for (int i = 0; i < 4; ++i) q.p[i] = camera_ ? Vector2(camera_->WorldToScreenPoint(world[i])) : Vector2(world[i]);
    return q;
}

// Gives the upright box around the four corners, because clips are plain rectangles; a rotated
// object yields a box larger than itself.
Rect CanvasPainter::ScreenRect(const GameObject* go) const {
    auto* rect = dynamic_cast<RectTransform*>(go->GetTransform());
    if (!rect) return {};
    Vector3 world[4];
    rect->GetWorldCorners(world);
    Vector2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
    for (const Vector3& w : world) {
        Vector2 p = camera_ ? Vector2(camera_->WorldToScreenPoint(w)) : Vector2(w);
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

void CanvasPainter::DrawGraphic(const Graphic& g, const Rect& clip) {
    if (Empty(clip) || !g.GetRectTransform()) return;
    Color color = g.DrawColor();
    if (color.a <= 0) return;
    SetClip(clip);
    Quad q = ScreenQuad(g);
    auto* image = dynamic_cast<const Image*>(&g);
    auto* text = dynamic_cast<const Text*>(&g);
    // An outline is the graphic again in its colour, beneath it, to the four diagonals.
    if (auto* outline = g.GetComponent<Outline>(); outline && outline->Enabled()) {
        Rect r = g.GetRectTransform()->GetRect();
        // Screen pixels per unit of the rectangle: 200 units shown 400 pixels wide give 2, so a
        // distance of (1, -1) becomes (2, -2).
        float px = r.width > 0 ? q.Width() / r.width : 1;
        Vector2 d = outline->EffectDistance() * px;
        Color c = outline->EffectColor();
        if (outline->UseGraphicAlpha()) c.a *= color.a;
        Vector2 ex = q.Width() > 0 ? (q.p[3] - q.p[0]) * (1 / q.Width()) : Vector2::Right;
        Vector2 ey = q.Height() > 0 ? (q.p[1] - q.p[0]) * (1 / q.Height()) : Vector2::Up;
        for (Vector2 s : {Vector2(1, 1), Vector2(1, -1), Vector2(-1, 1), Vector2(-1, -1)}) {
            Quad moved = q.Moved(ex * (d.x * s.x) + ey * (d.y * s.y));
            if (image) DrawImage(*image, moved, c);
            if (text) DrawText(*text, moved, c);
        }
    }
    if (image) DrawImage(*image, q, color);
    if (text) DrawText(*text, q, color);
}

void CanvasPainter::DrawImage(const Image& image, const Quad& whole, Color color) {
    Sprite* sprite = image.ActiveSprite();
    Quad q = whole;
    if (sprite && image.PreserveAspect() && sprite->GetRect().height > 0 && whole.Height() > 0) {
        // Fits the sprite's shape, centred, in fractions of the quad: a 2:1 sprite in a square
        // quad gets Rect(0, 0.25, 1, 0.5), a square sprite in a 2:1 quad Rect(0.25, 0, 0.5, 1).
        float want = sprite->GetRect().width / sprite->GetRect().height, have = whole.Width() / whole.Height();
        Rect part = want > have ? Rect(0, (1 - have / want) / 2, 1, have / want)
                                : Rect((1 - want / have) / 2, 0, want / have, 1);
        q = whole.Part(part);
    }
    Texture2D* texture = sprite ? sprite->GetTexture() : nullptr;
    SDL_Texture* t = texture ? painter_.Textures().Get(*texture) : nullptr;
    if (image.GetType() == Image::Type::Filled) {
        std::vector<Vector2> fan = FillShape(static_cast<int>(image.GetFillMethod()), image.FillOrigin(),
                                             image.FillAmount(), image.FillClockwise());
        if (fan.empty()) return;
        if (t) {
            const Rect& r = sprite->GetRect();
            float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
            painter_.Fan(t, fan, q, Rect(r.x / w, r.y / h, r.width / w, r.height / h), color);
        } else {
            // A missing picture fills in its placeholder colour, so a bar still reads as a bar.
            painter_.Fan(nullptr, fan, q, {}, sprite ? Painter::PlaceholderColor(sprite->Name()) * color : color);
        }
        return;
    }
    // Sliced and tiled pictures are drawn whole: sprites here carry no borders to slice by.
    if (!sprite) {
        // No sprite means a plain coloured rectangle; a sprite whose texture is absent or cannot
        // be drawn gets a placeholder instead.
        painter_.FillQuad(q, color);
    } else if (!texture || !painter_.Picture(*texture, sprite->GetRect(), q, color)) {
        painter_.Placeholder(q, sprite->Name(), color);
    }
}

void CanvasPainter::DrawText(const Text& text, const Quad& q, Color color) {
    if (text.GetText().empty()) return;
    TextLayout layout = text.GenerateLayout();
    FontStyle style = text.GetFontStyle();
    bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    // The size in the text's own units goes along with the quad in screen pixels, as the layout
    // was made without knowing the quad.
    TextPainter::Draw(painter_, layout, q, text.GetRectTransform()->GetRect().Size(), text.GetFont(), bold, italic,
                      color);
}

}  // namespace engine::sdl
