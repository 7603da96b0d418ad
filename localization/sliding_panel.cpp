/*
 * Animates a panel that slides between two places, along with its arrow and scroll view. Awake
 * finds the panel's own transform and, where it is not set, the scroll view; Init then collects
 * the toggles and sets the starting state, so it relies on Awake having run. ShowMenu flips the
 * wanted state, plans the scroll for the next frame and starts one coroutine for the arrow and one
 * for the panel.
 */
#include "localization/sliding_panel.h"

#include <memory>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/services/next_frame_call.h"
#include "framework/ui/do_smooth_instruction.h"
#include "localization/lang_toggle.h"
#include "localization/localization_manager.h"

namespace QLM {

namespace {

constexpr float kOpenAngle = 180;

}  // namespace

void SlidingPanel::Reflect(engine::FieldVisitor& f) {
    f("default_hidden", default_hidden);
    f("sliderShown", sliderShown);
    f("isMoving", isMoving);
    f("Rotator", Rotator);
    f("scroller", scroller);
    f("slide_direction", slide_direction);
    f("sliderDeuration", sliderDeuration);
    f.Method("ShowMenu", &SlidingPanel::ShowMenu);
}

void SlidingPanel::Awake() {
    // The cast gives null when the transform is not a RectTransform; Init and ShowMenu test Slider
    // and then leave the panel where it is.
    Slider = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!scroller) scroller = GetComponentInChildren<engine::ScrollRect>();
}

void SlidingPanel::Init() {
    // Emptied first, so a second Init does not collect the toggles twice.
    children.clear();
    if (engine::ScrollRect* view = scroller.Get()) {
        if (engine::RectTransform* content = view->Content())
            for (LangToggle* toggle : content->GetGameObject()->GetComponentsInChildren<LangToggle>(false))
                children.emplace_back(toggle);
    } else {
        engine::Debug::Log("Scroller is null, not language panel");
    }
    if (engine::RectTransform* arrow = Rotator.Get()) arrow->SetLocalRotation(engine::Quaternion::Identity);
    isMoving = false;
    sliderShown = !default_hidden;
    // A panel that starts shown is not moved and keeps the place the scene gave it.
    if (engine::RectTransform* panel = Slider.Get(); panel && default_hidden)
        panel->SetLocalPosition(engine::Vector3(GetSlidingTarget(false, panel->GetRect())));
}

engine::Vector2 SlidingPanel::GetSlidingTarget(bool show, const engine::Rect& rect) const {
    if (!show) return {};
    // A rect 400 wide with direction (-0.5, 0) gives (-200, 0).
    return {rect.width * slide_direction.x, rect.height * slide_direction.y};
}

float SlidingPanel::GetScrollPos(int active_item) const {
    // With one toggle the divisor below would be 0, and with none the unsigned size() - 1 would
    // wrap round. With five toggles, item 1 gives 1 / 4 = 0.25, which a vertical view gets as
    // 0.75.
    if (children.size() < 2) return 1;
    return static_cast<float>(active_item) / static_cast<float>(children.size() - 1);
}

void SlidingPanel::ScrollToActive(float pos) {
    engine::ScrollRect* view = scroller.Get();
    if (!view) return;
    if (view->Vertical()) view->SetVerticalNormalizedPosition(1 - pos);
    if (view->Horizontal()) view->SetHorizontalNormalizedPosition(pos);
}

void SlidingPanel::ShowMenu() {
    // The running coroutines have to end before new ones start, or two would write to the same
    // transform.
    if (isMoving) StopAllCoroutines();
    // From here on sliderShown tells where the panel is heading, not where it is.
    sliderShown = !sliderShown;
    if (sliderShown && scroller && !children.empty()) {
        const Language current = LocalizationManager::GetLanguage();
        for (size_t i = 0; i < children.size(); ++i) {
            LangToggle* toggle = children[i].Get();
            if (!toggle || toggle->lang != current) continue;
            const float pos = GetScrollPos(static_cast<int>(i));
            NextFrameCall::Add(engine::Action<>::Bound(this, [this, pos] { ScrollToActive(pos); }));
            break;
        }
    }
    isMoving = true;
    const engine::Action<> stopped(this, &SlidingPanel::OnStopMove);
    if (engine::RectTransform* arrow = Rotator.Get()) {
        engine::Ref<engine::RectTransform> held(arrow);
        auto turn = std::make_shared<DoSmoothInstruction>(arrow->LocalEulerAngles().z, sliderShown ? kOpenAngle : 0.0f,
                                                          sliderDeuration,
                                                          engine::Action<float>::Bound(this, [held](float angle) {
                                                              if (engine::RectTransform* a = held.Get())
                                                                  a->SetLocalEulerAngles({0, 0, angle});
                                                          }));
        StartCoroutine(turn->OnComplete(stopped));
    }
    if (engine::RectTransform* panel = Slider.Get()) {
        const engine::Vector3 target(GetSlidingTarget(sliderShown, panel->GetRect()));
        // Starts from the present place: closing at (100, 0) runs from there to (0, 0) without a
        // jump.
        auto slide = std::make_shared<DoSmoothInstruction>(
            panel->LocalPosition(), target, sliderDeuration,
            engine::Action<engine::Vector3>::Bound(this, [panel](engine::Vector3 p) { panel->SetLocalPosition(p); }));
        StartCoroutine(slide->OnComplete(stopped));
    }
}

}  // namespace QLM
