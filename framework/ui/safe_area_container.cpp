/*
 * Turns the safe area from pixels into anchor fractions for a UI rect, and into world points for
 * callers that place things by camera. Awake finds the rect and makes the first check, then Update
 * repeats the check while there is a rect. CheckSafeArea refits only when the area differs from
 * lastSafeArea, and the fitting itself is done by the static Refresh.
 */
#include "framework/ui/safe_area_container.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "framework/services/next_frame_call.h"
#include "framework/ui/get_screen.h"

namespace QLM {

namespace {

engine::Vector3 SafeAreaPointToWorld(float x, float y) {
    const engine::Camera* camera = GetScreen::FindCamera();
    if (!camera) {
        engine::Debug::LogError("SafeAreaContainer: there is no camera to place the safe area in the world");
        return {};
    }
    return camera->ScreenToWorldPoint({x, y, 0});
}

}  // namespace

engine::Rect SafeAreaContainer::SafeArea() { return engine::Screen::SafeArea(); }

engine::Vector3 SafeAreaContainer::MinSafeAreaWorld() {
    const engine::Rect area = SafeArea();
    return SafeAreaPointToWorld(area.x, area.y);
}

engine::Vector3 SafeAreaContainer::MaxSafeAreaWorld() {
    const engine::Rect area = SafeArea();
    return SafeAreaPointToWorld(area.x + area.width, area.y + area.height);
}

engine::Vector3 SafeAreaContainer::CenterSafeAreaWorld() {
    const engine::Vector2 centre = SafeArea().Center();
    return SafeAreaPointToWorld(centre.x, centre.y);
}

// The area is a copy, so an ignored axis can be widened to the full screen here.
void SafeAreaContainer::Refresh(engine::Rect area, engine::RectTransform* rect, bool IgnoreX, bool IgnoreY) {
    if (!rect) return;
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    if (IgnoreX) {
        area.x = 0;
        area.width = w;
    }
    if (IgnoreY) {
        area.y = 0;
        area.height = h;
    }
    if (w < 1 || h < 1) {
        // The screen has no size yet: the next frame's safe area, for as long as the rect lives.
        NextFrameCall::Add(engine::Action<>::Bound(rect, [rect, IgnoreX, IgnoreY] { Refresh(rect, IgnoreX, IgnoreY); }));
        return;
    }
    // An area at (0, 100) of 1000 by 1800 on a 1000 by 2000 screen gives the anchors (0, 0.05) and
    // (1, 0.95).
    rect->SetAnchorMin({area.x / w, area.y / h});
    rect->SetAnchorMax({(area.x + area.width) / w, (area.y + area.height) / h});
}

void SafeAreaContainer::Reflect(engine::FieldVisitor& f) {
    f("ignoreX", ignoreX);
    f("ignoreY", ignoreY);
}

void SafeAreaContainer::Awake() {
    // The cast gives null for a transform that is not a UI rect; Update then does nothing.
    container = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!container) {
        engine::Debug::LogError("SafeAreaContainer on '" + GetGameObject()->Name() + "' needs a UI rect to fit");
        return;
    }
    CheckSafeArea();
}

void SafeAreaContainer::Update() {
    if (container) CheckSafeArea();
}

// Skips the comparison with lastSafeArea, so it also takes up a change of ignoreX or ignoreY.
void SafeAreaContainer::Refresh() { Refresh(SafeArea(), container.Get(), ignoreX, ignoreY); }

void SafeAreaContainer::CheckSafeArea() {
    const engine::Rect area = SafeArea();
    if (area == lastSafeArea) return;
    // Stored before the fit, so an unchanged area is not tried again by Update; with a screen of
    // no size, the call queued in Refresh does that.
    lastSafeArea = area;
    Refresh(area, container.Get(), ignoreX, ignoreY);
}

}  // namespace QLM
