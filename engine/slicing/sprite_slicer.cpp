/*
 * Cuts marked sprites in two along a world segment. SliceAllSprites maps the segment's ends into
 * the picture's unit square, SplitOutline divides that square, and MakePiece builds an object from
 * each half. Because outlines are fractions of the picture, pose and scale matter only in that
 * mapping.
 */
#include "engine/slicing/sprite_slicer.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_piece_renderer.h"
#include "engine/slicing/sliceable.h"

namespace engine {

namespace {

// Fractions of a picture: sides within this of the line count as on it, parts below this area
// as none.
constexpr float kOnLine = 1e-6f;
constexpr float kMinArea = 1e-6f;

// Counter-clockwise from the lower left, the order SplitOutline expects.
const std::vector<Vector2> kWholePicture{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

float Cross(Vector2 u, Vector2 v) { return u.x * v.y - u.y * v.x; }

// Shoelace sum: positive for counter-clockwise outlines, 0 for an empty one. The whole picture
// sums to 2 and halves to 1, so areas are shares of the picture.
float Area(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
    return a * 0.5f;
}

// The picture's parallelogram in world space (x, y): origin at its lower-left corner, u along
// its bottom edge, v along its left edge.
struct PictureFrame {
    Vector2 origin, u, v;
    float det = 0;

    // Solves world - origin = x * u + y * v by Cramer's rule, so det must not be zero. With origin
    // (2, 1), u (4, 0) and v (0, 2), det is 8 and world (4, 2) gives (0.5, 0.5).
    Vector2 ToFraction(Vector2 world) const {
        Vector2 d = world - origin;
        return {Cross(d, v) / det, Cross(u, d) / det};
    }
};

// Fails when the corners span almost no area in x and y, as with a zero scale or a sprite seen
// edge-on, which keeps ToFraction from dividing by zero.
bool FrameOf(const SpriteRenderer& renderer, PictureFrame& frame) {
    Vector3 c[4];
    if (!renderer.WorldCorners(c)) return false;
    frame.origin = Vector2(c[0]);
    frame.u = Vector2(c[3]) - frame.origin;
    frame.v = Vector2(c[1]) - frame.origin;
    frame.det = Cross(frame.u, frame.v);
    return std::abs(frame.det) > 1e-12f;
}

GameObject* MakePiece(GameObject& original, const SpriteRenderer& source, std::vector<Vector2> outline, int index) {
    GameObject* piece = GameObject::Create(original.Name() + "_piece" + std::to_string(index));
    Transform* from = original.GetTransform();
    Transform* to = piece->GetTransform();
    to->SetParent(from->Parent(), false);
    to->SetLocalPosition(from->LocalPosition());
    to->SetLocalRotation(from->LocalRotation());
    to->SetLocalScale(from->LocalScale());
    piece->SetLayer(original.Layer());

    auto* renderer = piece->AddComponent<SpritePieceRenderer>();
    renderer->SetSprite(source.GetSprite());
    renderer->SetColor(source.GetColor());
    renderer->SetFlipX(source.FlipX());
    renderer->SetFlipY(source.FlipY());
    renderer->SetSortingLayerID(source.SortingLayerID());
    renderer->SetSortingOrder(source.SortingOrder());
    renderer->SetOutline(std::move(outline));

    piece->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    // The outline parameter was moved from above, so the collider takes its points from the
    // renderer, after the outline is set.
    piece->AddComponent<PolygonCollider2D>()->SetPoints(renderer->LocalOutline());
    return piece;
}

}  // namespace

// Walks the outline once, handing corners to the side they lie on and crossing points to both.
// Cutting the unit square from (0.5, -1) to (0.5, 2) meets it at t = 1/3 and 2/3, so it splits;
// ending at (0.5, 0.5) puts the top crossing at t = 4/3, past the end, so it fails.
bool SpriteSlicer::SplitOutline(const std::vector<Vector2>& outline, Vector2 a, Vector2 b, std::vector<Vector2>& left,
                                std::vector<Vector2>& right) {
    left.clear();
    right.clear();
    Vector2 dir = b - a;
    float length2 = dir.x * dir.x + dir.y * dir.y;
    if (outline.size() < 3 || length2 <= 0) return false;
    auto side = [&](Vector2 p) {
        float s = Cross(dir, p - a);
        return std::abs(s) < kOnLine ? 0.0f : s;
    };
    // Where the chord meets the outline, as parameters along the segment.
    float t_min = INFINITY, t_max = -INFINITY;
    auto on_chord = [&](Vector2 p) {
        float t = ((p.x - a.x) * dir.x + (p.y - a.y) * dir.y) / length2;
        t_min = std::min(t_min, t);
        t_max = std::max(t_max, t);
    };
    for (size_t i = 0; i < outline.size(); ++i) {
        Vector2 p = outline[i], q = outline[(i + 1) % outline.size()];
        float sp = side(p), sq = side(q);
        if (sp >= 0) left.push_back(p);
        if (sp <= 0) right.push_back(p);
        if (sp == 0) on_chord(p);
        if ((sp > 0 && sq < 0) || (sp < 0 && sq > 0)) {
            // The signs differ here, so the divisor is not zero. The point is added after p and
            // before q, which keeps both parts in outline order.
            Vector2 x = p + (q - p) * (sp / (sp - sq));
            left.push_back(x);
            right.push_back(x);
            on_chord(x);
        }
    }
    // t counts segment lengths, so the tolerance is divided by the length. If the line missed the
    // outline, t_max - t_min is still minus infinity and the test fails.
    const float tolerance = kOnLine / std::sqrt(length2);
    bool crosses = t_max - t_min > tolerance && t_min >= -tolerance && t_max <= 1 + tolerance;
    if (!crosses || Area(left) < kMinArea || Area(right) < kMinArea) {
        left.clear();
        right.clear();
        return false;
    }
    return true;
}

void SpriteSlicer::SliceAllSprites(Vector2 start, Vector2 end, bool destroySlicedSprites,
                                   std::vector<SpriteSliceResult>& results) {
    // Cutting adds objects: decide on the sprites there are now.
    std::vector<Ref<Sliceable>> candidates;
    for (Sliceable* s : GameObject::FindObjectsOfType<Sliceable>())
        if (s->IsActiveAndEnabled()) candidates.emplace_back(s);
    for (const Ref<Sliceable>& ref : candidates) {
        Sliceable* marker = ref.Get();
        // An earlier cut in this loop may have switched this object off, for example by
        // deactivating its parent.
        if (!marker || !marker->IsActiveAndEnabled()) continue;
        GameObject* original = marker->GetGameObject();
        auto* renderer = original->GetComponent<SpriteRenderer>();
        PictureFrame frame;
        // A piece's renderer is also a SpriteRenderer, but the split below assumes the whole
        // picture, so pieces are passed over even if marked.
        if (!renderer || dynamic_cast<SpritePieceRenderer*>(renderer) || !FrameOf(*renderer, frame)) continue;
        std::vector<Vector2> left, right;
        if (!SplitOutline(kWholePicture, frame.ToFraction(start), frame.ToFraction(end), left, right)) continue;

        SpriteSliceResult result;
        result.originalName = original->Name();
        result.original = original;
        // Both pieces copy from the original, so they are made before it is switched off.
        result.pieces.emplace_back(MakePiece(*original, *renderer, std::move(left), 0));
        result.pieces.emplace_back(MakePiece(*original, *renderer, std::move(right), 1));
        if (destroySlicedSprites) {
            original->SetActive(false);
            Object::Destroy(original);
        }
        results.push_back(std::move(result));
    }
}

}  // namespace engine
