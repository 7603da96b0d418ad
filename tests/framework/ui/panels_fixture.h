#pragma once
// The framework on a 1280 × 720 screen with the game's resource folder, and a finger: taps on UI
// rects or screen points go through the input queue, so the event system routes them as in play.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_input.h"
#include "framework/framework_fixture.h"
#include "framework/scenes/scene_links.h"

namespace QLM::testing {

class PanelsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Screen::SetSize(1280, 720);
    }

    // A press in one frame and its release in the next.
    void TapAt(engine::Vector2 at) {
        engine::Input::QueuePointerDown(at);
        Frames(1);
        engine::Input::QueuePointerUp(at);
        Frames(1);
    }
    void Tap(engine::Component* part) {
        ASSERT_NE(part, nullptr);
        auto* rect = dynamic_cast<engine::RectTransform*>(part->GetTransform());
        ASSERT_NE(rect, nullptr);
        TapAt(engine::RectTransformUtility::ScreenRect(rect).Center());
    }
    void Escape() {
        engine::Input::QueueKeyDown(engine::KeyCode::Escape);
        Frames(1);
        engine::Input::QueueKeyUp(engine::KeyCode::Escape);
        Frames(1);
    }
    static void SetLanguage(Language language) {
        SceneLinks::currentLanguage = [language] { return language; };
    }
};

}  // namespace QLM::testing
