/*
 * A test builds its tree with MakeCanvas and MakeRect, then drives it with Pointer or Tap, which
 * queue changes in UiInput and run one frame, so the effects can be checked as soon as the call
 * returns. MakeCanvas sets up the event system before the canvas. A test that makes rects without
 * it has to call EnsureEventSystem itself if it sends input.
 */
#pragma once
// UI tests: the engine fixture with an 800 × 600 screen, and helpers that build rects and
// canvases and feed pointer changes through whole frames.
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/gui_pass.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/ui/ui_input.h"
#include "support/engine_fixture.h"

namespace engine {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(800, 600);
    }

    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchor_min, Vector2 anchor_max,
                                   Vector2 anchored, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        // Creating the object with a RectTransform makes that its transform, which is what the
        // static_cast below relies on.
        GameObject* go = GameObject::CreateWith<RectTransform>(name);
        auto* rect = static_cast<RectTransform*>(go->GetTransform());
        if (parent) rect->SetParent(parent, false);
        rect->SetAnchorMin(anchor_min);
        rect->SetAnchorMax(anchor_max);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(anchored);
        return rect;
    }
    // A centred rect of a size.
    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchored, Vector2 size) {
        // Both anchors sit on the parent's centre, so they span nothing and the size delta is the
        // whole size.
        return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, anchored, size);
    }

    // An overlay canvas with a raycaster (and the event system the test's input goes through).
    Canvas* MakeCanvas(const std::string& name = "Canvas", int sorting_order = 0) {
        EnsureEventSystem();
        GameObject* go = GameObject::CreateWith<RectTransform>(name);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->SetSortingOrder(sorting_order);
        go->AddComponent<GraphicRaycaster>();
        return canvas;
    }

    void EnsureEventSystem() {
        // A second canvas in the same test reuses the event system that is already current.
        if (EventSystem::Current()) return;
        GameObject* go = GameObject::Create("EventSystem");
        go->AddComponent<EventSystem>();
        go->AddComponent<StandaloneInputModule>();
    }

    // Pointer changes take effect in the next frame's input phase.
    static void Pointer(PointerPhase phase, Vector2 at, int id = 0) {
        // Calls with the same id belong to one pointer, so a drag or a held press is a series of
        // calls with one id.
        UiInput::Push({id, at, phase});
        Frames(1);
    }
    static void Tap(Vector2 at, int id = 0) {
        // Press and release reach the same frame; a test that needs frames between them calls
        // Pointer twice instead.
        UiInput::Push({id, at, PointerPhase::Began});
        UiInput::Push({id, at, PointerPhase::Ended});
        Frames(1);
    }
    static void TapCentre(RectTransform* rect) { Tap(RectTransformUtility::ScreenRect(rect).Center()); }

    static void ExpectRect(const Rect& got, const Rect& want) {
        // The tolerance absorbs float rounding from anchor and scale arithmetic.
        EXPECT_NEAR(got.x, want.x, 0.01f);
        EXPECT_NEAR(got.y, want.y, 0.01f);
        EXPECT_NEAR(got.width, want.width, 0.01f);
        EXPECT_NEAR(got.height, want.height, 0.01f);
    }
};

}  // namespace engine
