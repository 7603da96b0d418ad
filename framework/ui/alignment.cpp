/*
 * Converts between a world position and a pair of offsets measured from an anchor in the camera's
 * view, each axis on its own. SetAlignment goes forward, through CalculatePosition to Place;
 * CalculateOffsetForPosition goes backward. The cases of the two directions must mirror each
 * other, or an object would move when its offsets are computed and applied again.
 */
#include "framework/ui/alignment.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/data/reflect.h"
#include "engine/render/camera.h"
#include "framework/ui/get_screen.h"

namespace QLM {

namespace {

// (p − c) as a fraction of the half view; 0 for a view of no size.
float Fraction(float p, float c, float edge) {
    // With c = 2 and edge = 7 the half view is 5, so p = 4.5 gives 0.5 and p = -3 gives -1. The
    // zero test prevents a division by zero.
    const float half = std::fabs(edge - c);
    return half == 0 ? 0 : (p - c) / half;
}

}  // namespace

void Alignment::Reflect(engine::FieldVisitor& f) {
    AlignmentBase::Reflect(f);
    f("relative", relative);
    f("vAlign", vAlign);
    f("hAlign", hAlign);
}

void Alignment::SetAlignment() {
    const engine::Camera* camera = AlignmentCamera();
    if (!camera) return;
    // `relative` overrides both stored alignments without changing them, and the same offsets are
    // then read as fractions of the half view.
    engine::Transform* t = GetTransform();
    t->SetPosition(CalculatePosition(t->Position(), camera, relative ? hAlignment::centerRelative : hAlign,
                                     relative ? vAlignment::centerRelative : vAlign, xOffset, yOffset));
}

engine::Vector3 Alignment::CalculatePosition(const engine::Vector3& current, const engine::Camera* camera, hAlignment horizontal,
                                             vAlignment vertical, float xOffset, float yOffset) {
    // Without a camera the position comes back unchanged.
    if (!camera) return current;
    return Place(current, GetScreen::MinWorld(camera), camera->GetTransform()->Position(), GetScreen::MaxWorld(camera),
                 horizontal, vertical, xOffset, yOffset);
}

engine::Vector3 Alignment::Place(const engine::Vector3& current, const engine::Vector3& min, const engine::Vector3& c,
                                 const engine::Vector3& max, hAlignment horizontal, vAlignment vertical, float xOffset,
                                 float yOffset) {
    // Starting from a copy lets z, and an axis aligned to none, pass through. Offsets are added to
    // the anchor, so an inset from the right or top edge is negative: max.x = 10 with xOffset = -2
    // gives x = 8.
    engine::Vector3 p = current;
    switch (horizontal) {
        case hAlignment::left: p.x = min.x + xOffset; break;
        case hAlignment::center: p.x = c.x + xOffset; break;
        case hAlignment::right: p.x = max.x + xOffset; break;
        // With c.x = 1, max.x = 9 and xOffset = -0.5 the result is 1 + 8 * -0.5 = -3. The absolute
        // value keeps a positive offset pointing towards larger x.
        case hAlignment::centerRelative: p.x = c.x + std::fabs(max.x - c.x) * xOffset; break;
        case hAlignment::none: break;
    }
    switch (vertical) {
        case vAlignment::top: p.y = max.y + yOffset; break;
        case vAlignment::center: p.y = c.y + yOffset; break;
        case vAlignment::bottom: p.y = min.y + yOffset; break;
        case vAlignment::centerRelative: p.y = c.y + std::fabs(max.y - c.y) * yOffset; break;
        case vAlignment::none: break;
    }
    return p;
}

engine::Vector2 Alignment::CalculateOffsetForPosition(const engine::Vector3& p, const engine::Camera* camera,
                                                      hAlignment horizontal, vAlignment vertical) {
    if (!camera) return {};
    const engine::Vector3 min = GetScreen::MinWorld(camera);
    const engine::Vector3 max = GetScreen::MaxWorld(camera);
    const engine::Vector3 c = camera->GetTransform()->Position();
    // Each case subtracts the anchor that Place adds: max.x = 10 and p.x = 8 give -2 for right,
    // which Place turns back into 8. An axis aligned to none keeps the default offset.
    engine::Vector2 offset;
    switch (horizontal) {
        case hAlignment::left: offset.x = p.x - min.x; break;
        case hAlignment::center: offset.x = p.x - c.x; break;
        case hAlignment::right: offset.x = p.x - max.x; break;
        // A half view of zero yields 0, so applying the offset then puts the object on the centre.
        case hAlignment::centerRelative: offset.x = Fraction(p.x, c.x, max.x); break;
        case hAlignment::none: break;
    }
    switch (vertical) {
        case vAlignment::top: offset.y = p.y - max.y; break;
        case vAlignment::center: offset.y = p.y - c.y; break;
        case vAlignment::bottom: offset.y = p.y - min.y; break;
        case vAlignment::centerRelative: offset.y = Fraction(p.y, c.y, max.y); break;
        case vAlignment::none: break;
    }
    return offset;
}

void Alignment::GetRelativePosition() {
    // Asks GetScreen directly, so a missing camera leaves the fields untouched and, unlike
    // SetAlignment, logs no error here.
    const engine::Camera* camera = GetScreen::FindCamera();
    if (!camera) return;
    // As fractions of the half view, so that applying the new alignment leaves the object in place.
    const engine::Vector2 offset =
        CalculateOffsetForPosition(GetTransform()->Position(), camera, hAlignment::centerRelative, vAlignment::centerRelative);
    // `relative` needs no change: with both axes centre-relative, SetAlignment picks the same
    // alignments whatever its value.
    hAlign = hAlignment::centerRelative;
    vAlign = vAlignment::centerRelative;
    xOffset = offset.x;
    yOffset = offset.y;
}

}  // namespace QLM
