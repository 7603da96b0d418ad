#include "engine/ui/ui_module.h"

#include <cmath>
#include <optional>
#include <sstream>

#include "engine/core/loop.h"
#include "engine/core/type_registry.h"
#include "engine/data/hierarchy_dump.h"
#include "engine/input/input.h"
#include "engine/input/pointer_targets.h"
#include "engine/physics/press_dispatch.h"
#include "engine/ui/book.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/gui_pass.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/mask.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_input.h"

namespace engine {

namespace {

// The frame's touches as the UI's pointer changes: a press and a release in one frame give both.
void FeedFromInput() {
    for (const Touch& t : Input::Touches()) {
        if (t.wentDown) UiInput::Push({t.fingerId, t.position, PointerPhase::Began});
        if (t.wentUp) {
            UiInput::Push({t.fingerId, t.position, t.phase == TouchPhase::Canceled ? PointerPhase::Canceled : PointerPhase::Ended});
        } else if (!t.wentDown && t.phase == TouchPhase::Moved) {
            UiInput::Push({t.fingerId, t.position, PointerPhase::Moved});
        }
    }
}

// A press on any UI element of an enabled event system stays with the UI.
bool UiTakesPress(const PointerPress& press) {
    EventSystem* system = EventSystem::Current();
    if (!system) return false;
    Canvas::UpdateRootCanvases();
    LayoutRebuilder::EnsureRebuiltThisFrame();
    PointerEventData data(system);
    data.pointerId = press.pointerId;
    data.position = press.screenPosition;
    std::vector<RaycastResult> hits;
    system->RaycastAll(data, hits);
    return !hits.empty();
}

// Scripted taps press a UI element at the centre of its rect.
std::optional<Vector2> RectCentre(GameObject* go) {
    auto* rect = dynamic_cast<RectTransform*>(go->GetTransform());
    if (!rect || !Canvas::FindFor(go)) return std::nullopt;
    Canvas::UpdateRootCanvases();
    LayoutRebuilder::EnsureRebuiltThisFrame();
    return RectTransformUtility::ScreenRect(rect).Center();
}

// A UI element's line in the hierarchy dump shows where it is on the screen, in pixels to a
// hundredth: float noise would only blur the picture.
std::string ScreenRectText(GameObject* go) {
    auto* rect = dynamic_cast<RectTransform*>(go->GetTransform());
    if (!rect) return {};
    Rect r = RectTransformUtility::ScreenRect(rect);
    auto round = [](float v) { return std::round(v * 100) / 100 + 0.0f; };
    std::ostringstream out;
    out << " rect(" << round(r.x) << ", " << round(r.y) << ", " << round(r.width) << ", " << round(r.height) << ")";
    return out.str();
}

}  // namespace

void RegisterUiModule() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    TypeRegistry::Register<RectTransform>("RectTransform");
    TypeRegistry::Register<Canvas>("Canvas");
    TypeRegistry::Register<CanvasScaler>("CanvasScaler");
    TypeRegistry::Register<CanvasGroup>("CanvasGroup");
    TypeRegistry::Register<Book>("Book");
    TypeRegistry::Register<AutoFlip>("AutoFlip");
    TypeRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    TypeRegistry::Register<Image>("Image");
    TypeRegistry::Register<Text>("Text");
    TypeRegistry::Register<Outline>("Outline");
    TypeRegistry::Register<Mask>("Mask");
    TypeRegistry::Register<Button>("Button");
    TypeRegistry::Register<Toggle>("Toggle");
    TypeRegistry::Register<ToggleGroup>("ToggleGroup");
    TypeRegistry::Register<Slider>("Slider");
    TypeRegistry::Register<Scrollbar>("Scrollbar");
    TypeRegistry::Register<ScrollRect>("ScrollRect");
    TypeRegistry::Register<InputField>("InputField");
    TypeRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    TypeRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    TypeRegistry::Register<LayoutElement>("LayoutElement");
    TypeRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    TypeRegistry::Register<EventSystem>("EventSystem");
    TypeRegistry::Register<StandaloneInputModule>("StandaloneInputModule");

    // This frame's touches (and whatever was pushed since the last frame) are handled now, after
    // the input state is updated, on a laid-out UI.
    Loop::AddHook(FrameStep::UiEvents, "ui", [] {
        FeedFromInput();
        UiInput::BeginFrame();
        Canvas::UpdateRootCanvases();
        LayoutRebuilder::RebuildAll();
        EventSystem::ProcessCurrent();
    });
    // What the late updates changed is laid out before it is drawn.
    Loop::AddHook(FrameStep::UiLayout, "ui", [] {
        Canvas::UpdateRootCanvases();
        LayoutRebuilder::RebuildAll();
    });
    Loop::AddHook(FrameStep::ImmediateGui, "ui", [] { GuiPass::Run(); });
    PressDispatch::AddInterceptor(UiTakesPress);
    PointerTargets::AddLocator(RectCentre);
    HierarchyDump::AddAnnotator(ScreenRectText);
}

}  // namespace engine
