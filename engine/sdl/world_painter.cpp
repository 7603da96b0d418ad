/*
 * Draws the world camera by camera: background, then renderers and canvases merged by sorting key,
 * then lights over both. World corners are projected to screen quads and handed to the painter,
 * which draws the picture, or a placeholder where the picture cannot be drawn. Particle places are
 * not stored: they are worked out again from each particle's age and a clock kept here per system,
 * and clocks are dropped once their system stops being drawn.
 */
#include "engine/sdl/world_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/resources.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_piece_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/sdl/canvas_painter.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/texture_cache.h"
#include "engine/ui/canvas.h"

namespace engine::sdl {

namespace {

constexpr float kTwoPi = 6.28318531f;
constexpr float kGlowAlpha = 0.35f;
constexpr float kPieceEdge = 1.5f;  // half the width, in pixels, of a placeholder piece's edge

// The corners must come in Quad's order: lower-left, upper-left, upper-right, lower-right.
Quad ToScreen(const Camera& camera, const Vector3 world[4]) {
    Quad q;
    for (int i = 0; i < 4; ++i) q.p[i] = Vector2(camera.WorldToScreenPoint(world[i]));
    return q;
}

// Screen pixels per world unit at a point (orthographic cameras: the same everywhere).
float PixelsPerUnit(const Camera& camera, const Vector3& at) {
    // Projects the point and a second one a unit to the camera's right; if they land at x 400 and
    // 448 on the same row, the scale is 48.
    Vector3 a = camera.WorldToScreenPoint(at);
    Vector3 b = camera.WorldToScreenPoint(at + camera.GetTransform()->Right());
    return Vector2::Distance(Vector2(a), Vector2(b));
}

std::uint64_t Key(const Object& o) { return (std::uint64_t{o.Id().index} << 32) | o.Id().generation; }

// A steady pseudo-random fraction for a particle.
float Hash01(std::uint64_t x) {
    // Shifts and multiplications spread every input bit, so neighbouring seeds give unrelated
    // fractions.
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    // The low 24 bits over 2^24 give a value from 0 up to but not including 1, and a float holds
    // 24 bits exactly; 0x800000 gives 0.5.
    return static_cast<float>(x & 0xffffff) / static_cast<float>(0x1000000);
}

}  // namespace

void WorldPainter::Draw() {
    ++frame_;
    for (Camera* camera : DrawList::Cameras()) DrawCamera(*camera);
    painter_.Clip(nullptr);
    // Clocks of particle systems no longer drawn.
    std::erase_if(particle_clocks_, [&](const auto& item) { return frame_ - item.second.frame > 2; });
}

void WorldPainter::DrawCamera(const Camera& camera) {
    Rect view = camera.PixelRect();
    painter_.Clip(&view);
    // With other clear flags, what earlier cameras drew stays underneath.
    if (camera.ClearFlags() == CameraClearFlags::SolidColor || camera.ClearFlags() == CameraClearFlags::Skybox) {
        Color bg = camera.BackgroundColor();
        // The fill replaces pixels instead of blending, so the alpha is forced to 1 to leave the
        // view opaque.
        bg.a = 1;
        painter_.FillRect(view, bg, true);
    }
    std::vector<Renderer*> renderers = DrawList::Build(camera);
    std::vector<Canvas*> canvases = CanvasPainter::CanvasesOf(&camera);
    // Index of the next canvas to draw. It only moves forward, so the merge relies on both lists
    // being in ascending key order.
    size_t c = 0;
    // A canvas sets its own clips; the camera's comes back after it.
    auto draw_canvases_until = [&](auto before) {
        bool drew = false;
        for (; c < canvases.size() && before(*canvases[c]); ++c, drew = true)
            canvases_.Draw(*canvases[c], &camera, view);
        if (drew) painter_.Clip(&view);
    };
    for (Renderer* r : renderers) {
        std::pair<int, int> key{r->SortingLayerValue(), r->SortingOrder()};
        // Keys compare by layer first, then order, and ties go to the canvas: one at (0, 5) is
        // drawn before a renderer at (0, 5) but after one at (0, 4).
        draw_canvases_until([&](Canvas& canvas) { return CanvasPainter::SortKey(canvas) <= key; });
        DrawRenderer(camera, *r);
    }
    // Canvases sorted above the last renderer, or all of them when there are no renderers.
    draw_canvases_until([](Canvas&) { return true; });
    DrawLights(camera);
}

void WorldPainter::DrawRenderer(const Camera& camera, Renderer& r) {
    // The first matching cast wins, so a type derived from another one listed here must be tested
    // before it. A renderer that matches none is not drawn.
    if (auto* piece = dynamic_cast<SpritePieceRenderer*>(&r))
        DrawSpritePiece(camera, *piece);
    else if (auto* sprite = dynamic_cast<SpriteRenderer*>(&r))
        DrawSprite(camera, *sprite);
    else if (auto* particles = dynamic_cast<ParticleSystemRenderer*>(&r))
        DrawParticles(camera, *particles);
    else if (auto* mesh = dynamic_cast<MeshRenderer*>(&r))
        DrawMesh(camera, *mesh);
}

void WorldPainter::DrawSprite(const Camera& camera, const SpriteRenderer& renderer) {
    Vector3 world[4];
    // The sprite is used below without a null check, so a true result has to mean that there is
    // one.
    if (!renderer.WorldCorners(world)) return;
    Sprite* sprite = renderer.GetSprite();
    Quad q = ToScreen(camera, world);
    Texture2D* texture = sprite->GetTexture();
    if (texture && painter_.Picture(*texture, sprite->GetRect(), q, renderer.GetColor())) return;
    painter_.Placeholder(q, sprite->Name(), renderer.GetColor());
}

void WorldPainter::DrawSpritePiece(const Camera& camera, const SpritePieceRenderer& renderer) {
    Vector3 world[4];
    if (!renderer.WorldCorners(world)) return;
    Sprite* sprite = renderer.GetSprite();
    Quad q = ToScreen(camera, world);
    Texture2D* texture = sprite->GetTexture();
    SDL_Texture* t = texture ? painter_.Textures().Get(*texture) : nullptr;
    if (t) {
        const Rect& r = sprite->GetRect();
        float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        // Fan wants the rectangle as fractions of the texture: a 64 by 32 sprite at (32, 0) in a
        // 128 by 64 texture becomes (0.25, 0, 0.5, 0.5).
        painter_.Fan(t, renderer.Outline(), q, Rect(r.x / w, r.y / h, r.width / w, r.height / h), renderer.GetColor());
        return;
    }
    // A piece of a stand-in shows the stand-in's colour inside a darker edge, so the cut reads.
    Color base = Painter::PlaceholderColor(sprite->Name());
    painter_.Fan(nullptr, renderer.Outline(), q, {}, base * renderer.GetColor());
    Color edge = Color(base.r * 0.5f, base.g * 0.5f, base.b * 0.5f, 1) * renderer.GetColor();
    const std::vector<Vector2>& outline = renderer.Outline();
    for (size_t i = 0; i < outline.size(); ++i) {
        // The modulo joins the last point back to the first, closing the outline.
        Vector2 a = q.AtFraction(outline[i]), b = q.AtFraction(outline[(i + 1) % outline.size()]);
        Vector2 along = b - a;
        float length = along.Magnitude();
        // Coinciding points have no direction, and the division below needs a length.
        if (length < 1e-3f) continue;
        // The edge's direction turned a quarter and scaled to kPieceEdge. An edge along (30, 40)
        // has length 50 and gives (-1.2, 0.9), which is 1.5 pixels long, so the strip is 3 wide.
        Vector2 side = Vector2(-along.y, along.x) * (kPieceEdge / length);
        painter_.FillQuad({{a - side, a + side, b + side, b - side}}, edge);
    }
}

void WorldPainter::DrawParticles(const Camera& camera, const ParticleSystemRenderer& renderer) {
    ParticleSystem* ps = renderer.GetParticleSystem();
    if (!ps) return;
    ParticleClock& clock = particle_clocks_[Key(*ps)];
    // This stamp keeps the clock alive. A system last drawn in frame 10 loses its clock in frame
    // 13 and starts from zero if drawn again.
    clock.frame = frame_;
    if (!ps->IsPaused()) {
        float dt = ps->UseUnscaledTime() ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        clock.seconds += static_cast<double>(dt * ps->SimulationSpeed());
    }
    Vector3 origin = renderer.GetTransform()->Position();
    float ppu = PixelsPerUnit(camera, origin);
    // A start size of 0.2 at 50 pixels per unit gives a radius of 5; tiny particles are held at
    // 1.5 so they stay visible.
    float radius = std::max(1.5f, ps->StartSize() * ppu * 0.5f);
    const std::vector<float>& ages = ps->ParticleAges();
    double last_birth = -1;
    int twin = 0;  // particles born in the same step share a birth time; their order tells them apart
    for (float age : ages) {
        // While clock and age grow by the same amount, their difference stays put, so it can
        // identify the particle from frame to frame.
        double birth = clock.seconds - static_cast<double>(age);
        twin = std::abs(birth - last_birth) < 1e-6 ? twin + 1 : 0;
        last_birth = birth;
        // Rounding the birth to milliseconds absorbs small drift: 1.9998 and 2.0004 both give
        // 2000, hence the same seed, direction and speed. The system's key keeps two systems from
        // sharing a pattern.
        auto seed = static_cast<std::uint64_t>(std::llround(birth * 1000.0)) * 1315423911ULL + Key(*ps) +
                    static_cast<std::uint64_t>(twin) * 2654435761ULL;
        float angle = Hash01(seed) * kTwoPi;
        // Between 0.6 and 1 times the start speed; the altered seed makes it independent of the
        // angle.
        float speed = ps->StartSpeed() * (0.6f + 0.4f * Hash01(seed ^ 0x9e3779b97f4a7c15ULL));
        Vector3 at = origin + Vector3(std::cos(angle), std::sin(angle), 0) * (speed * age);
        painter_.Spot(Vector2(camera.WorldToScreenPoint(at)), radius, ps->ParticleColor(age));
    }
}

void WorldPainter::DrawMesh(const Camera& camera, const MeshRenderer& renderer) {
    if (const auto* skeleton = renderer.GetComponent<SkeletonAnimation>()) {
        DrawSkeleton(camera, *skeleton);
        return;
    }
    Bounds b = renderer.GetBounds();
    Vector3 lo = b.Min(), hi = b.Max();
    // Bounds without width or height would give a placeholder with no area.
    if (hi.x - lo.x <= 0 || hi.y - lo.y <= 0) return;
    Vector3 world[4] = {{lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, lo.y, lo.z}};
    painter_.Placeholder(ToScreen(camera, world), renderer.GetGameObject()->Name(), Color::White);
}

// The stand-in drawing of a skeleton: each shown attachment's sprite at its bone, in slot order.
void WorldPainter::DrawSkeleton(const Camera& camera, const SkeletonAnimation& skeleton) {
    const Matrix4x4 m = skeleton.GetTransform()->LocalToWorldMatrix();
    for (const SkeletonDrawItem& item : skeleton.Drawing()) {
        Sprite* sprite = Resources::Load<Sprite>(item.sprite);
        if (!sprite) continue;
        Vector3 world[4];
        AttachmentCorners(item, *sprite, world);
        // The corners come in the skeleton's own space and are moved to the world before
        // projection.
        for (Vector3& p : world) p = m.MultiplyPoint3x4(p);
        Quad q = ToScreen(camera, world);
        Texture2D* texture = sprite->GetTexture();
        if (texture && painter_.Picture(*texture, sprite->GetRect(), q, Color::White)) continue;
        painter_.Placeholder(q, sprite->Name(), Color::White);
    }
}

void WorldPainter::DrawLights(const Camera& camera) {
    for (Light* light : GameObject::FindObjectsOfType<Light>()) {
        if (!light->IsActiveAndEnabled()) continue;
        int layer = light->GetGameObject()->Layer();
        // The range test keeps the shift valid; a layer outside 0 to 31 skips the mask and its
        // light is drawn.
        if (layer >= 0 && layer < 32 && (camera.CullingMask() & (1 << layer)) == 0) continue;
        Color c = light->color * light->intensity;
        if (light->type == LightType::Directional) {
            painter_.Tint(camera.PixelRect(), c);
            continue;
        }
        Vector3 at = light->GetTransform()->Position();
        float radius = light->range * PixelsPerUnit(camera, at);
        if (radius < 1) continue;
        // Intensity 0.5 gives alpha 0.175, and anything from 1 up gives 0.35; the colour itself
        // was already scaled by the unclamped intensity.
        c.a = kGlowAlpha * std::clamp(light->intensity, 0.0f, 1.0f);
        painter_.Spot(Vector2(camera.WorldToScreenPoint(at)), radius, c, true);
    }
}

}  // namespace engine::sdl
