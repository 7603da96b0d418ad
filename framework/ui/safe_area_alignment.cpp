/*
 * Places an object against the safe area or the camera's view, leaving the arithmetic to
 * Alignment. SetAlignment feeds the object's position and settings into the static
 * CalculatePosition, which either forwards them unchanged or first turns three points of the safe
 * area into world points.
 */
#include "framework/ui/safe_area_alignment.h"

#include "engine/core/transform.h"
#include "engine/data/reflect.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "framework/ui/alignment.h"

namespace QLM {

namespace {

// The members share their numbers with the camera alignment's.
Alignment::hAlignment AsCameraAlignment(SafeAreaAlignment::hAlignment h) { return static_cast<Alignment::hAlignment>(h); }
// Renumbering a member in one enum alone would still compile but pin objects to the wrong edge.
Alignment::vAlignment AsCameraAlignment(SafeAreaAlignment::vAlignment v) { return static_cast<Alignment::vAlignment>(v); }

engine::Vector3 ToWorld(const engine::Camera* camera, float x, float y) { return camera->ScreenToWorldPoint({x, y, 0}); }

}  // namespace

void SafeAreaAlignment::Reflect(engine::FieldVisitor& f) {
    AlignmentBase::Reflect(f);
    f("relativeSafeArea", relativeSafeArea);
    f("vAlign", vAlign);
    f("hAlign", hAlign);
}

void SafeAreaAlignment::SetAlignment() {
    const engine::Camera* camera = AlignmentCamera();
    // Without a camera, pixels cannot be turned into world units, so the object stays where it is.
    if (!camera) return;
    engine::Transform* t = GetTransform();
    t->SetPosition(CalculatePosition(t->Position(), camera, hAlign, vAlign, xOffset, yOffset, relativeSafeArea));
}

engine::Vector3 SafeAreaAlignment::CalculatePosition(const engine::Vector3& current, const engine::Camera* camera,
                                                     hAlignment horizontal, vAlignment vertical, float xOffset, float yOffset,
                                                     bool relativeSafeArea) {
    if (!camera) return current;
    if (!relativeSafeArea)
        return Alignment::CalculatePosition(current, camera, AsCameraAlignment(horizontal), AsCameraAlignment(vertical), xOffset,
                                            yOffset);
    const engine::Rect area = engine::Screen::SafeArea();
    // Lower-left corner, centre, upper-right corner, in that order. An area at (0, 100) of 1000 by
    // 1800 gives the pixels (0, 100), (500, 1000) and (1000, 1900).
    return Alignment::Place(current, ToWorld(camera, area.x, area.y), ToWorld(camera, area.Center().x, area.Center().y),
                            ToWorld(camera, area.x + area.width, area.y + area.height), AsCameraAlignment(horizontal),
                            AsCameraAlignment(vertical), xOffset, yOffset);
}

engine::Vector2 SafeAreaAlignment::CalculateOffsetForPosition(const engine::Vector3& position, const engine::Camera* camera,
                                                              hAlignment horizontal, vAlignment vertical) {
    // The offsets match CalculatePosition with relativeSafeArea off, which measures from the same
    // view.
    return Alignment::CalculateOffsetForPosition(position, camera, AsCameraAlignment(horizontal), AsCameraAlignment(vertical));
}

}  // namespace QLM
