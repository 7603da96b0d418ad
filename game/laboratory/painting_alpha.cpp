/*
 * Maps the held pointer from screen to texture pixels and raises the opacity of the pixels a round
 * brush sweeps over. Start makes the private texture on which the rest depends; while it is null,
 * Update and FillAllTexture do nothing. Update takes one point a frame and passes the previous and
 * current points to a segment walk, which stamps a disc and then circle outlines. Brush pixels go
 * through PaintPixel, whose count Finished compares with the share. The world edges used for the
 * mapping are measured at the press and kept for the whole stroke.
 */
#include "game/laboratory/painting_alpha.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/data/reflect.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"

namespace game {

using engine::Vector2;

namespace {

const Vector2 kNoPoint(0, 0);

}  // namespace

PaintingAlpha::PaintingAlpha(int paintingRadius, float alfaPercentForFinish, float startImageAlfa)
    : _paintingRadius(paintingRadius), _alfaPercentForFinish(alfaPercentForFinish), _startImageAlfa(startImageAlfa) {}

void PaintingAlpha::Reflect(engine::FieldVisitor& f) {
    f("_paintingRadius", _paintingRadius);
    f("_alfaPercentForFinish", _alfaPercentForFinish);
    f("_startImageAlfa", _startImageAlfa);
    f("OnPaintingFinishedEvent", OnPaintingFinishedEvent);
    f.Method("FillAllTexture", &PaintingAlpha::FillAllTexture);
}

void PaintingAlpha::Start() {
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    engine::Sprite* sprite = _spriteRenderer ? _spriteRenderer->GetSprite() : nullptr;
    engine::Texture2D* texture = sprite ? sprite->GetTexture() : nullptr;
    if (!texture || !texture->IsReadable()) {
        engine::Debug::LogError("PaintingAlpha on '" + GetGameObject()->Name() +
                                "' needs a sprite renderer with a readable picture");
        return;
    }
    CreateNewTexture();
    SpriteSize();
}

// Works on a copy so that the picture the scene's sprite came with keeps its own pixels. The new
// sprite refers to _texture by raw pointer, so the texture has to outlive it; the member order
// (_texture before sprite_) destroys the sprite first. The pivot is turned from pixels into a
// fraction of the size: 50 on a width of 200 gives 0.25.
void PaintingAlpha::CreateNewTexture() {
    engine::Sprite* s = _spriteRenderer->GetSprite();
    engine::Texture2D* t = s->GetTexture();
    const int w = t->Width(), h = t->Height();
    _texture = std::make_unique<engine::Texture2D>(w, h);
    _texture->SetName(t->Name());
    _texture->SetPixels32(t->GetPixels32());
    Vector2 pivot = s->Pivot();
    sprite_ = std::make_unique<engine::Sprite>(
        _texture.get(), engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
        Vector2(pivot.x / static_cast<float>(w), pivot.y / static_cast<float>(h)));
    sprite_->SetName(s->Name());
    _spriteRenderer->SetSprite(sprite_.get());
    _countPixels = 0;
    // Each pixel gets the start opacity, those transparent in the source included, so _countPixels
    // ends as width times height: 200 by 100 gives 20000.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            engine::Color c = _texture->GetPixel(x, y);
            c.a = _startImageAlfa;
            _texture->SetPixel(x, y, c);
            ++_countPixels;
        }
    _texture->Apply();
}

// Finds the world edges as if the sprite were not rotated, with the pivot lying at the transform's
// position. With a width of 200, pivot x 50, 100 pixels per unit, scale 1 and position x 3, left
// is 2.5 and right is 4.5.
void PaintingAlpha::SpriteSize() {
    engine::Sprite* sprite = _spriteRenderer ? _spriteRenderer->GetSprite() : nullptr;
    if (!sprite) return;
    const engine::Rect& rect = sprite->GetRect();
    Vector2 p = sprite->Pivot();
    float ppu = sprite->PixelsPerUnit();
    engine::Vector3 at = GetTransform()->Position();
    engine::Vector3 scale = GetTransform()->LossyScale();
    _left = at.x - p.x / ppu * scale.x;
    _right = at.x + (rect.width - p.x) / ppu * scale.x;
    _top = at.y + (rect.height - p.y) / ppu * scale.y;
    _bottom = at.y - p.y / ppu * scale.y;
}

void PaintingAlpha::Update() {
    auto* collider = GetComponent<engine::Collider2D>();
    if (!_texture || !collider || !collider->Enabled() || !engine::Camera::Main()) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        // The object may have moved since the last stroke, so the edges are measured again before
        // the first mapping. Previous and current then come out equal, and the press stamps a
        // single disc without a walk.
        SpriteSize();
        _previousMouseClickPosition = GetMousePositionOnTexture();
        ChangeTexture();
    } else if (engine::Input::GetMouseButton(0)) {
        // Must run before ChangeTexture overwrites the current point; this is what joins the
        // strokes of two frames into one line.
        _previousMouseClickPosition = _currentMouseClickPosition;
        ChangeTexture();
    } else if (engine::Input::GetMouseButtonUp(0)) {
        _previousMouseClickPosition = kNoPoint;
    }
}

Vector2 PaintingAlpha::GetMousePositionOnTexture() const {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return kNoPoint;
    Vector2 w(camera->ScreenToWorldPoint(engine::Input::MousePosition()));
    Vector2 c(GetTransform()->Position());
    // Turning the pointer back by the sprite's own angle lets the unrotated edges from SpriteSize
    // serve a rotated sprite.
    Vector2 q = RotatePoint(c, w, -GetTransform()->EulerAngles().z);
    // With edges 2.5 and 4.5 and a width of 200, a pointer at 3.5 gives 100, and the final
    // rounding less one makes it pixel 99. The result is not clamped, so a pointer beside the
    // sprite yields values outside the texture.
    float x = (q.x - _left) * (static_cast<float>(_texture->Width()) / (_right - _left));
    float y = (q.y - _bottom) * (static_cast<float>(_texture->Height()) / (_top - _bottom));
    // A sprite of no size on screen has no pixel under the pointer.
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e8f || std::abs(y) > 1e8f) return kNoPoint;
    return {static_cast<float>(engine::Mathf::RoundToInt(x) - 1), static_cast<float>(engine::Mathf::RoundToInt(y) - 1)};
}

Vector2 PaintingAlpha::RotatePoint(Vector2 center, Vector2 point, float angle) {
    // 3.14, not pi: the brush has always been placed this way.
    float a = angle * 3.14f / 180.0f;
    Vector2 d = point - center;
    return {d.x * std::cos(a) - d.y * std::sin(a) + center.x, d.x * std::sin(a) + d.y * std::cos(a) + center.y};
}

void PaintingAlpha::ChangeTexture() {
    // Stored before the range test, so a stroke that leaves the texture and returns starts its
    // next segment from the outside point. The margin of one radius keeps a brush whose centre is
    // off the edge painting: radius 30 on width 200 accepts x from -30 to 230.
    _currentMouseClickPosition = GetMousePositionOnTexture();
    const float r = static_cast<float>(_paintingRadius);
    const Vector2 p = _currentMouseClickPosition;
    if (p.x < -r || p.y < -r || p.x > static_cast<float>(_texture->Width()) + r ||
        p.y > static_cast<float>(_texture->Height()) + r)
        return;
    FillCompoundPoints(_previousMouseClickPosition, _currentMouseClickPosition);
}

bool PaintingAlpha::Finished() {
    // The share must be exceeded, not just met: 0.4 of 20000 pixels needs more than 8000 painted.
    if (!(_alfaPercentForFinish * static_cast<float>(_countPixels) < static_cast<float>(_currentCountPixels)))
        return false;
    // The walk returns as soon as this is true and skips its own Apply, so the last outlines are
    // uploaded here.
    _texture->Apply();
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    OnPaintingFinishedEvent.Invoke();
    return true;
}

void PaintingAlpha::FillCompoundPoints(Vector2 from, Vector2 to) {
    if (from == kNoPoint) return;
    const int r = _paintingRadius;
    // The filled disc comes first because the walk draws outlines only; moved a pixel at a time,
    // they extend the filled area without holes inside.
    DrawPoint(from, r);
    if (from == to) return;
    const int dx = static_cast<int>(std::abs(to.x - from.x));
    const int dy = static_cast<int>(std::abs(to.y - from.y));
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    // Error term of an integer line walk. From (10, 10) to (13, 11) dx is 3, dy is 1 and err
    // starts at 2, so the centres begin (10, 10), (11, 10), (12, 10), (13, 10), (13, 11).
    int err = dx - dy;
    Vector2 p = from;
    for (;;) {
        bool x_to_go = from.x < to.x ? p.x <= to.x : p.x > to.x;
        bool y_to_go = from.y < to.y ? p.y <= to.y : p.y > to.y;
        if (!x_to_go && !y_to_go) break;
        if (Finished()) return;
        DrawPointOutline(p, r);
        // One axis a pass: a diagonal step takes two passes with an outline at the corner.
        if (2 * err > -dy) {
            err -= dy;
            p.x += static_cast<float>(sx);
        } else if (2 * err < dx) {
            err += dx;
            p.y += static_cast<float>(sy);
        } else {
            break;  // no step left on either axis
        }
    }
    _texture->Apply();
}

void PaintingAlpha::DrawPoint(Vector2 center, int r) {
    const float rr = static_cast<float>(r) * static_cast<float>(r);
    for (int i = static_cast<int>(center.x) - r; static_cast<float>(i) < center.x + static_cast<float>(r); ++i)
        for (int j = static_cast<int>(center.y) - r; static_cast<float>(j) < center.y + static_cast<float>(r); ++j) {
            float di = static_cast<float>(i) - center.x, dj = static_cast<float>(j) - center.y;
            // Keeps the points of the square whose distance is at most r. With centre (10, 10) and
            // r 2, (8, 10) gives 4/4 and is painted, (8, 9) gives 5/4 and is not. With r 0 and a
            // whole-numbered centre the loops have no pass, so nothing is divided by zero.
            if ((di * di + dj * dj) / rr <= 1) PaintPixel(i, j);
        }
    _texture->Apply();
}

void PaintingAlpha::DrawPointOutline(Vector2 center, int r) {
    if (r < 0) return;
    const int cx = static_cast<int>(center.x), cy = static_cast<int>(center.y);
    // Traces a quarter circle from (0, r) down to y 0 and mirrors each point into four; err
    // decides whether the next step goes sideways, down or diagonally. Radius 1 paints the eight
    // neighbours of the centre, radius 0 the centre alone.
    int x = 0, y = r, err = 1 - 2 * r;
    while (y >= 0) {
        for (;;) {
            PaintPixel(cx + x, cy + y);
            PaintPixel(cx + x, cy - y);
            PaintPixel(cx - x, cy + y);
            PaintPixel(cx - x, cy - y);
            if (err < 0 && 2 * (y + err) - 1 <= 0) {
                err += 2 * x + 3;
                ++x;
            } else {
                break;
            }
        }
        if (err >= 1 && 2 * (err - x) - 1 >= 1) {
            --y;
            err += 1 - 2 * y;
        } else {
            err += 2 * x + 3 - 2 * y - 1;
            ++x;
            --y;
        }
    }
}

void PaintingAlpha::PaintPixel(int x, int y) {
    // Lets the brush hang over the texture's edge; callers do no clipping of their own.
    if (x < 0 || y < 0 || x >= _texture->Width() || y >= _texture->Height()) return;
    engine::Color c = _texture->GetPixel(x, y);
    // An opaque pixel is skipped, so overlapping stamps count it once. The change shows only after
    // a caller's Apply.
    if (c.a >= 1) return;
    c.a = 1;
    _texture->SetPixel(x, y, c);
    ++_currentCountPixels;
}

void PaintingAlpha::FillAllTexture() {
    if (!_texture) return;
    for (int x = 0; x < _texture->Width(); ++x)
        for (int y = 0; y < _texture->Height(); ++y) {
            engine::Color c = _texture->GetPixel(x, y);
            // Bypasses PaintPixel, so the painted count stays as it was and no event is raised
            // from here.
            if (c.a >= 1) continue;
            c.a = 1;
            _texture->SetPixel(x, y, c);
        }
    _texture->Apply();
}

}  // namespace game
