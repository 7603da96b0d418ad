/*
 * Draws boxes, pictures, spots and labels by turning them into triangles for SDL. Shapes are given
 * in screen pixels counted from the lower left, and Vertex flips them to SDL's upper-left order.
 * Each drawing method ends in Emit, which gathers triangles while texture and blend mode stay the
 * same; Flush sends them when either changes, when the clip changes or when pixels are read. A
 * frame therefore starts with Begin and must end with Flush, and code that uses the renderer
 * directly has to call Flush first to keep the order.
 */
#include "engine/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/texture2d.h"
#include "engine/sdl/label_cache.h"
#include "engine/sdl/texture_cache.h"

namespace engine::sdl {

namespace {

constexpr int kCornerSegments = 6;
constexpr int kSpotSegments = 16;
constexpr float kPi = 3.14159265f;
// Text sizes of placeholder names: a few, so their labels are shared between boxes.
constexpr int kNameSizes[] = {10, 12, 14, 18, 24, 32};
constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// This fixes the corner order used throughout: lower left, upper left, upper right, lower right.
Quad Quad::FromRect(const Rect& r) {
    return {{{r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}}};
}

// Goes `a` along the lower edge and `b` along the left edge, so it also works on turned or
// mirrored quads. An edge without length adds nothing, which avoids a division by zero.
Vector2 Quad::At(float a, float b) const {
    float w = Width(), h = Height();
    Vector2 u = w > 0 ? (p[3] - p[0]) * (a / w) : Vector2::Zero;
    Vector2 v = h > 0 ? (p[1] - p[0]) * (b / h) : Vector2::Zero;
    return p[0] + u + v;
}

Quad Quad::Part(const Rect& f) const {
    return {{AtFraction({f.XMin(), f.YMin()}), AtFraction({f.XMin(), f.YMax()}), AtFraction({f.XMax(), f.YMax()}),
             AtFraction({f.XMax(), f.YMin()})}};
}

Quad Quad::Moved(Vector2 offset) const { return {{p[0] + offset, p[1] + offset, p[2] + offset, p[3] + offset}}; }

// The sign of the cross product of the lower and left edges. It turns negative when one axis is
// mirrored, but not when the quad is rotated or mirrored on both.
bool Quad::Upright() const {
    Vector2 eu = p[3] - p[0], ev = p[1] - p[0];
    return eu.x * ev.y - eu.y * ev.x >= 0;
}

Painter::Painter(SDL_Renderer* renderer, TextureCache& textures, LabelCache& labels)
    : renderer_(renderer), textures_(textures), labels_(labels) {}

// Triangles still waiting from before are dropped, not drawn.
void Painter::Begin(int width, int height) {
    width_ = width;
    height_ = height;
    vertices_.clear();
    indices_.clear();
    batch_texture_ = nullptr;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

SDL_Vertex Painter::Vertex(Vector2 screen, Color c, float u, float v) const {
    SDL_Vertex out;
    out.position = {screen.x, static_cast<float>(height_) - screen.y};
    out.color = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    out.tex_coord = {u, v};
    return out;
}

void Painter::Emit(SDL_Texture* texture, SDL_BlendMode mode, const SDL_Vertex* v, int count, const int* indices,
                   int index_count) {
    if (texture != batch_texture_ || mode != batch_mode_) {
        // Must come before the two assignments, because Flush draws the waiting triangles with the
        // old texture and mode.
        Flush();
        batch_texture_ = texture;
        batch_mode_ = mode;
    }
    // Indices count from the shape's own first vertex and are shifted to its place in the batch: a
    // second quad's 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + count);
    for (int i = 0; i < index_count; ++i) indices_.push_back(base + indices[i]);
}

void Painter::Flush() {
    if (indices_.empty()) return;
    // SDL_RenderGeometry takes the blend mode from the texture if there is one, and otherwise from
    // the renderer's draw mode.
    if (batch_texture_)
        SDL_SetTextureBlendMode(batch_texture_, batch_mode_);
    else
        SDL_SetRenderDrawBlendMode(renderer_, batch_mode_);
    SDL_RenderGeometry(renderer_, batch_texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void Painter::Clip(const Rect* screen_rect) {
    // The clip applies when triangles are sent, so those already waiting must go out under the old
    // one.
    Flush();
    if (!screen_rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounded outwards so that partly covered pixels stay visible. On a screen 720 high, y from
    // 100.5 to 200.2 becomes 100 to 201, which is SDL's y = 720 - 201 = 519 with height 101.
    int x0 = static_cast<int>(std::floor(screen_rect->XMin())), x1 = static_cast<int>(std::ceil(screen_rect->XMax()));
    int y0 = static_cast<int>(std::floor(screen_rect->YMin())), y1 = static_cast<int>(std::ceil(screen_rect->YMax()));
    SDL_Rect r{x0, height_ - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::Solid(const Quad& q, Color c, SDL_BlendMode mode) {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = Vertex(q.p[i], c);
    Emit(nullptr, mode, v, 4, kQuadIndices, 6);
}

// With `replace` the colour overwrites what is there, alpha included, instead of blending over it.
void Painter::FillRect(const Rect& r, Color c, bool replace) {
    Solid(Quad::FromRect(r), c, replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void Painter::FillQuad(const Quad& q, Color c) { Solid(q, c, SDL_BLENDMODE_BLEND); }

// Multiplies what is already drawn: white changes nothing and black blackens. The colour's own
// alpha plays no part.
void Painter::Tint(const Rect& r, Color c) { Solid(Quad::FromRect(r), Color(c.r, c.g, c.b, 1), SDL_BLENDMODE_MOD); }

// `source` is in texture pixels. False means there is no texture to draw and nothing was painted,
// so the caller can put a placeholder there.
bool Painter::Picture(const Texture2D& texture, const Rect& source, const Quad& q, Color tint) {
    SDL_Texture* t = textures_.Get(texture);
    if (!t) return false;
    float w = static_cast<float>(texture.Width()), h = static_cast<float>(texture.Height());
    // Texture row 0 is the picture's bottom row (see TextureCache), so the upper edge is the larger v.
    Textured(t, source.x / w, (source.y + source.height) / h, (source.x + source.width) / w, source.y / h, q, tint);
    return true;
}

// (u0, v0) belongs to the upper left corner and (u1, v1) to the lower right; swapping a pair
// mirrors the picture.
void Painter::Textured(SDL_Texture* texture, float u0, float v0, float u1, float v1, const Quad& q, Color tint) {
    SDL_Vertex v[4] = {Vertex(q.p[0], tint, u0, v1), Vertex(q.p[1], tint, u0, v0), Vertex(q.p[2], tint, u1, v0),
                       Vertex(q.p[3], tint, u1, v1)};
    Emit(texture, SDL_BLENDMODE_BLEND, v, 4, kQuadIndices, 6);
}

// Points are fractions of the quad, and the same fractions pick the spot inside `uv`. Triangles
// all start at the first point, so four points give 0, 1, 2 and 0, 2, 3. The outline must be
// convex, or at least visible in full from that first point.
void Painter::Fan(SDL_Texture* texture, const std::vector<Vector2>& fractions, const Quad& q, const Rect& uv,
                  Color tint) {
    if (fractions.size() < 3) return;
    fan_vertices_.clear();
    fan_indices_.clear();
    for (Vector2 f : fractions)
        fan_vertices_.push_back(Vertex(q.AtFraction(f), tint, uv.x + f.x * uv.width, uv.y + f.y * uv.height));
    int rim = static_cast<int>(fractions.size()) - 1;
    for (int i = 1; i < rim; ++i) {
        fan_indices_.push_back(0);
        fan_indices_.push_back(i);
        fan_indices_.push_back(i + 1);
    }
    Emit(texture, SDL_BLENDMODE_BLEND, fan_vertices_.data(), static_cast<int>(fan_vertices_.size()),
         fan_indices_.data(), static_cast<int>(fan_indices_.size()));
}

// A fan around the middle of the quad. `inset` shrinks the box on all sides and takes the same
// amount off the radius, so an inner box keeps an even border: radius 10 with inset 3 leaves 7.
void Painter::RoundedBox(const Quad& q, float radius, float inset, Color c) {
    float w = q.Width(), h = q.Height();
    float x0 = inset, y0 = inset, x1 = w - inset, y1 = h - inset;
    if (x1 - x0 < 0.5f || y1 - y0 < 0.5f) return;
    // Never more than half the shorter side, or the corner arcs would overlap.
    float r = std::clamp(radius - inset, 0.0f, std::min(x1 - x0, y1 - y0) / 2);
    // A tiny corner is cut straight, as its curve could not be seen.
    int segments = r < 1.5f ? 1 : kCornerSegments;
    // Corner centres counter-clockwise from the lower right, with the angle each arc starts at.
    const float cx[4] = {x1 - r, x1 - r, x0 + r, x0 + r};
    const float cy[4] = {y0 + r, y1 - r, y1 - r, y0 + r};
    const float start[4] = {-kPi / 2, 0, kPi / 2, kPi};
    // Room for the centre and 7 points on each of 4 corners, 29 in all. A larger segment count
    // needs no change here, since the index array grows with it too.
    SDL_Vertex v[1 + 4 * (kCornerSegments + 1)];
    int n = 0;
    v[n++] = Vertex(q.At(w / 2, h / 2), c);
    for (int k = 0; k < 4; ++k)
        for (int s = 0; s <= segments; ++s) {
            float a = start[k] + (kPi / 2) * static_cast<float>(s) / static_cast<float>(segments);
            v[n++] = Vertex(q.At(cx[k] + r * std::cos(a), cy[k] + r * std::sin(a)), c);
        }
    int idx[3 * 4 * (kCornerSegments + 1)];
    int rim = n - 1, m = 0;
    for (int i = 0; i < rim; ++i) {
        idx[m++] = 0;
        idx[m++] = 1 + i;
        // The remainder joins the last rim point back to the first and closes the shape.
        idx[m++] = 1 + (i + 1) % rim;
    }
    Emit(nullptr, SDL_BLENDMODE_BLEND, v, n, idx, m);
}

// The rim has the same colour with alpha 0, so the triangles fade evenly from the centre outwards.
void Painter::Spot(Vector2 center, float radius, Color c, bool additive) {
    SDL_Vertex v[1 + kSpotSegments];
    Color rim(c.r, c.g, c.b, 0);
    v[0] = Vertex(center, c);
    for (int i = 0; i < kSpotSegments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / kSpotSegments;
        v[1 + i] = Vertex(center + Vector2(std::cos(a), std::sin(a)) * radius, rim);
    }
    int idx[3 * kSpotSegments];
    for (int i = 0; i < kSpotSegments; ++i) {
        idx[3 * i] = 0;
        idx[3 * i + 1] = 1 + i;
        idx[3 * i + 2] = 1 + (i + 1) % kSpotSegments;
    }
    Emit(nullptr, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, v, 1 + kSpotSegments, idx, 3 * kSpotSegments);
}

// Centres the text and shrinks it if needed, but never enlarges it. A 100 × 20 label in a 60 × 30
// box with padding 5 gets scale min(1, 50 / 100, 20 / 20) = 0.5 and is drawn 50 × 10 at (5, 10).
bool Painter::Label(const std::string& text, const Quad& q, int size, Color c, float padding) {
    LabelCache::Label label = labels_.Get(text, size);
    if (!label.texture || label.width <= 0 || label.height <= 0) return false;
    float w = q.Width(), h = q.Height();
    float tw = static_cast<float>(label.width), th = static_cast<float>(label.height);
    float scale = std::min({1.0f, (w - 2 * padding) / tw, (h - 2 * padding) / th});
    // This also catches padding larger than the box, where the scale is zero or negative.
    if (scale * th < 5) return false;  // too small to read
    float a0 = (w - tw * scale) / 2, b0 = (h - th * scale) / 2;
    Quad t{
        {q.At(a0, b0), q.At(a0, b0 + th * scale), q.At(a0 + tw * scale, b0 + th * scale), q.At(a0 + tw * scale, b0)}};
    // A mirrored box keeps its writing readable.
    if (q.Upright())
        Textured(label.texture, 0, 0, 1, 1, t, c);
    else
        Textured(label.texture, 1, 0, 0, 1, t, c);
    return true;
}

// The colour depends on the name alone, so a missing picture looks the same in each frame and run.
// Saturation lies between 0.35 and just under 0.6.
Color Painter::PlaceholderColor(const std::string& name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char ch : name) hash = (hash ^ ch) * 16777619u;
    float hue = static_cast<float>(hash % 1000u) / 1000.0f;
    float saturation = 0.35f + static_cast<float>((hash >> 10) % 100u) / 100.0f * 0.25f;
    return Color::HSVToRGB(hue, saturation, 0.88f, false);
}

// A darker box with a lighter one inset on top makes the border. A 100 × 50 box gets radius 10,
// border 2 and names of size 18, the largest listed size within 50 * 0.4 = 20.
void Painter::Placeholder(const Quad& q, const std::string& name, Color tint) {
    float w = q.Width(), h = q.Height();
    if (w < 1 || h < 1 || tint.a <= 0) return;
    Color base = PlaceholderColor(name);
    Color fill = base * tint;
    Color edge = Color(base.r * 0.5f, base.g * 0.5f, base.b * 0.5f, 1) * tint;
    float side = std::min(w, h);
    float radius = std::min(side * 0.2f, 24.0f);
    float border = std::clamp(side * 0.04f, 1.0f, 3.0f);
    RoundedBox(q, radius, 0, edge);
    RoundedBox(q, radius, border, fill);
    int size = 0;
    for (int s : kNameSizes)
        if (static_cast<float>(s) <= h * 0.4f) size = s;
    // Boxes under 25 pixels high have no size that fits and stay without a name.
    if (size == 0 || name.empty()) return;
    // Dark ink on light fills and white on dark ones, fading along with the tint.
    Color ink = fill.Grayscale() > 0.55f ? Color(0.1f, 0.1f, 0.12f, tint.a) : Color(1, 1, 1, tint.a);
    Label(name, q, size, ink, border + 2);
}

// Gives tightly packed rows from the top down, four bytes per pixel in the order red, green, blue,
// alpha. Call it before the frame is presented, since the back buffer's contents are not kept
// after that.
bool Painter::ReadPixels(std::vector<unsigned char>& rgba, int& w, int& h) {
    // Triangles still waiting would be missing from the picture.
    Flush();
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
}

}  // namespace engine::sdl
