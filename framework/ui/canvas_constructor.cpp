/*
 * Builds user interface objects in code, from a whole canvas down to single controls. The
 * AddObject overloads create an object with a rect transform, attach it to a parent and place it;
 * the other Add methods put components and child objects on top of that. Controls come back at
 * their default placement, so the caller arranges them or puts them in a layout. A toggle also
 * carries a ChangeToggle component, which redraws its flag and passes changes on to the caller.
 */
#include "framework/ui/canvas_constructor.h"

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace QLM {

using engine::Color;
using engine::Color32;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector4;

namespace {
constexpr float kLayoutSpacing = 7;
constexpr int kLayoutMargin = 3;
// Alpha 175 of 255, about 0.69, lets what lies behind a button show through.
const Color kButtonColor{Color32(255, 255, 255, 175)};
const Color kToggleColor{0.8f, 0.8f, 0.8f};
const Color kFlagOn{Color32(150, 220, 160, 255)};
const Color kFlagOff{Color32(215, 160, 160, 255)};
const Color kViewColor{0.8f, 0.8f, 0.8f, 0.3f};
const Vector4 kFill{0, 0, 1, 1};

// `Group` is the layout component to add. The margin is the same on all four sides, so a change to
// kLayoutMargin affects both layout directions alike.
template <class Group>
RectTransform* AddLayout(const char* name, engine::Transform* parent) {
    RectTransform* rect = nullptr;
    engine::GameObject* go = CanvasConstructor::AddObject(name, parent, rect);
    auto* group = go->AddComponent<Group>();
    group->SetSpacing(kLayoutSpacing);
    group->SetPadding({kLayoutMargin, kLayoutMargin, kLayoutMargin, kLayoutMargin});
    return rect;
}
}  // namespace

void CanvasConstructor::ChangeToggle::Reflect(engine::FieldVisitor& f) {
    f("background", background);
    f("label", label);
    f("toggle", toggle);
}

// Draws the flag over the left half of the toggle when on (x anchors 0 to 0.5) and over the right
// half when off (0.5 to 1), then raises the event. A flag that is gone skips only the drawing;
// subscribers are still told.
void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
    if (engine::Image* flag = background.Get()) {
        auto* rect = dynamic_cast<RectTransform*>(flag->GetTransform());
        rect->SetAnchorMin(isOn ? Vector2(0, 0) : Vector2(0.5f, 0));
        rect->SetAnchorMax(isOn ? Vector2(0.5f, 1) : Vector2(1, 1));
        flag->SetColor(isOn ? kFlagOn : kFlagOff);
    }
    OnChangeEvent.Invoke(this, isOn);
}

CanvasConstructor::CanvasConstructor(const std::string& nameObj, RectTransform* canvasRect) {
    RectTransform* rect = nullptr;
    baseObject = AddObject(nameObj, canvasRect, rect);
    baseTran = rect;
    // Anchors from zero to one with no size delta make the base object fill its parent and follow
    // its size.
    rect->SetAnchorMin(Vector2::Zero);
    rect->SetAnchorMax(Vector2::One);
    rect->SetSizeDelta(Vector2::Zero);
}

engine::Canvas* CanvasConstructor::CreateCanvas(const std::string& nameObj, engine::RenderMode renderMode, RectTransform*& rect) {
    engine::GameObject* go = engine::GameObject::CreateWith<RectTransform>(nameObj);
    // The cast holds because the object was created with a RectTransform as its transform;
    // AddObject relies on the same.
    rect = static_cast<RectTransform*>(go->GetTransform());
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(renderMode);
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    go->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

engine::GameObject* CanvasConstructor::AddObject(const std::string& name, engine::Transform* parent, RectTransform*& rect) {
    engine::GameObject* go = engine::GameObject::CreateWith<RectTransform>(name);
    rect = static_cast<RectTransform*>(go->GetTransform());
    // A null parent is allowed and leaves the object without one.
    if (parent) rect->SetParent(parent, false);
    return go;
}

// `anchor` packs min x, min y, max x and max y, while `r` gives the anchored position and the size
// delta. On a stretched axis the delta is added to the anchored span: in a parent 200 wide,
// anchors 0 to 1 with a width of -20 give 180.
engine::GameObject* CanvasConstructor::AddObject(const std::string& name, engine::Transform* parent, RectTransform*& rect,
                                                 Vector4 anchor, Rect r, float pivotX, float pivotY) {
    engine::GameObject* go = AddObject(name, parent, rect);
    rect->SetPivot({pivotX, pivotY});
    rect->SetAnchorMin({anchor.x, anchor.y});
    rect->SetAnchorMax({anchor.z, anchor.w});
    rect->SetAnchoredPosition(r.Position());
    rect->SetSizeDelta(r.Size());
    return go;
}

engine::GameObject* CanvasConstructor::AddObject(const std::string& name, engine::Transform* parent, Vector4 anchor, Rect r,
                                                 float pivotX, float pivotY) {
    // The rect is dropped here; a caller can still reach it through the returned object's
    // transform.
    RectTransform* rect = nullptr;
    return AddObject(name, parent, rect, anchor, r, pivotX, pivotY);
}

RectTransform* CanvasConstructor::AddHorizontal(engine::Transform* parent) {
    return AddLayout<engine::HorizontalLayoutGroup>("Horizontal", parent);
}

RectTransform* CanvasConstructor::AddVertical(engine::Transform* parent) {
    return AddLayout<engine::VerticalLayoutGroup>("Vertical", parent);
}

engine::Font* CanvasConstructor::DefaultFont() {
    static engine::Font* font = nullptr;
    // A lookup that gives null is not final: the next call tries again.
    if (!font) font = engine::Font::GetBuiltin(engine::Font::kDefaultName);
    return font;
}

engine::Text* CanvasConstructor::AddText(engine::Transform* parent, Vector4 anchor, Rect rect, float pivotX, float pivotY) {
    engine::GameObject* go = AddObject("Text", parent, anchor, rect, pivotX, pivotY);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFont(DefaultFont());
    // Best fit sizes the text to its rect, which is why no font size is passed in.
    text->SetResizeTextForBestFit(true);
    text->SetColor(Color::Black);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    return text;
}

engine::Text* CanvasConstructor::AddText(engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax, float height) {
    // No width is added to the anchored span, and `height` is added to the vertical one. Anchors 0
    // to 1 with height 0 fill the parent exactly, as the labels of buttons and toggles do; equal y
    // anchors make `height` the full height.
    return AddText(parent, {anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y}, {0, 0, 0, height}, 0.5f, 0.5f);
}

engine::Button* CanvasConstructor::AddButton(engine::Transform* parent, const std::string& label, const engine::Action<>& onClick) {
    RectTransform* rect = nullptr;
    engine::GameObject* go = AddObject("Button", parent, rect);
    go->AddComponent<engine::Image>()->SetColor(kButtonColor);
    auto* button = go->AddComponent<engine::Button>();
    // The label is a child stretched over the button, so it follows whatever size the caller or a
    // layout gives the button.
    AddText(rect, Vector2::Zero, Vector2::One, 0)->SetText(label);
    button->onClick.AddListener(onClick);
    return button;
}

engine::Toggle* CanvasConstructor::AddToggle(engine::Transform* parent, const std::string& label, bool isOn,
                                             const ChangeToggle::Handler& onChange) {
    RectTransform* rect = nullptr;
    engine::GameObject* go = AddObject("Toggle", parent, rect);
    go->AddComponent<engine::Image>()->SetColor(kToggleColor);
    auto* toggle = go->AddComponent<engine::Toggle>();
    // With no transition the toggle does not tint its target graphic, which is the flag whose
    // colour ChangeToggle sets.
    toggle->SetTransition(engine::Selectable::Transition::None);

    RectTransform* flag_rect = nullptr;
    AddObject("Flag", rect, flag_rect);
    // With no size delta, the anchors that OnChange sets alone decide which half the flag covers.
    flag_rect->SetSizeDelta(Vector2::Zero);
    auto* flag = flag_rect->GetGameObject()->AddComponent<engine::Image>();
    toggle->SetTargetGraphic(flag);

    engine::Text* text = AddText(rect, Vector2::Zero, Vector2::One, 0);
    text->SetText(label);

    // The references must be in place before OnChange runs below, or the first drawing of the flag
    // would be skipped.
    auto* record = go->AddComponent<ChangeToggle>();
    record->background = flag;
    record->label = text;
    record->toggle = toggle;
    // Set up quietly and draw the flag once; only later changes reach the caller.
    toggle->SetIsOnWithoutNotify(isOn);
    // Changes go through the record rather than straight to the caller, so the flag is redrawn
    // before `onChange` hears of it, and the handler receives the record with its label and
    // toggle.
    toggle->onValueChanged.AddListener(engine::Action<bool>(record, &ChangeToggle::OnChange));
    record->OnChange(isOn);
    // Added after the direct OnChange call; placed before it, the handler would be called once
    // during construction.
    record->OnChangeEvent += onChange;
    return toggle;
}

// One object serves as scroll view, viewport and mask, so content outside its rect is clipped. The
// content's rect is returned for the caller to fill, and the view's own rect comes out through
// `viewTran` for placing it.
RectTransform* CanvasConstructor::AddRectView(engine::Transform* parent, float contentHeight, RectTransform*& viewTran) {
    engine::GameObject* view = AddObject("RectView", parent, viewTran);
    viewTran->SetPivot({0.5f, 1});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetViewport(viewTran);
    view->AddComponent<engine::Image>()->SetColor(kViewColor);
    view->AddComponent<engine::Mask>();

    RectTransform* content = nullptr;
    AddObject("Content", viewTran, content);
    // Pivot and anchors lie on the view's top edge, so the content hangs from there and extra
    // height extends it downwards. It takes the view's width and a height of `contentHeight`: 600
    // in a view 200 high leaves 400 to scroll.
    content->SetPivot({0.5f, 1});
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetSizeDelta({0, contentHeight});
    scroll->SetContent(content);
    return content;
}

engine::InputField* CanvasConstructor::AddInputField(engine::Transform* parent) {
    RectTransform* rect = nullptr;
    engine::GameObject* go = AddObject("InputField", parent, rect);
    go->AddComponent<engine::Image>();
    auto* field = go->AddComponent<engine::InputField>();
    field->SetTransition(engine::Selectable::Transition::None);
    engine::Text* text = AddText(rect, Vector2::Zero, Vector2::One, 0);
    // With rich text off, tags typed by the player appear as plain characters and do not format
    // the text.
    text->SetSupportRichText(false);
    field->SetTextComponent(text);
    return field;
}

}  // namespace QLM
