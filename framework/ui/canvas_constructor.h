#pragma once
// Builds plain UI in code: canvases, rows and columns, texts, buttons, toggles, scroll views and
// input fields. Every object it makes has a rect and is parented without keeping its world pose.
// An instance is a piece of UI (a window): its root object `baseObject`, stretched over the rect it
// was built in. Windows built entirely in code derive from it.
#include <string>

#include "engine/core/action.h"
#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"
#include "engine/ui/canvas.h"
#include "framework/services/safe_event.h"

namespace engine {
class Button;
class Font;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace QLM {

class CanvasConstructor {
public:
    // What AddToggle built: the flag image, the label and the toggle. It lives on the toggle's
    // object and draws the flag: on, the green left half; off, the red right half.
    class ChangeToggle : public engine::Component {
    public:
        using Handler = engine::Action<ChangeToggle*, bool>;
        void Reflect(engine::FieldVisitor& f) override;
        // Draws the flag for the state, then raises OnChangeEvent.
        void OnChange(bool isOn);

        engine::Ref<engine::Image> background;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Toggle> toggle;
        SafeEvent<ChangeToggle*, bool> OnChangeEvent;
    };

    // A piece named `nameObj` under `canvasRect`, filling it.
    CanvasConstructor(const std::string& nameObj, engine::RectTransform* canvasRect);
    virtual ~CanvasConstructor() = default;

    // A new object with a canvas in the mode, a scaler that scales with the screen size (expand
    // match) and a graphic raycaster.
    static engine::Canvas* CreateCanvas(const std::string& nameObj, engine::RenderMode renderMode,
                                        engine::RectTransform*& rect);
    static engine::GameObject* AddObject(const std::string& name, engine::Transform* parent, engine::RectTransform*& rect);
    // Placed: pivot (pivotX, pivotY), anchors (anchor.x, anchor.y)-(anchor.z, anchor.w), anchored
    // position the rect's position, size delta its size.
    static engine::GameObject* AddObject(const std::string& name, engine::Transform* parent, engine::RectTransform*& rect,
                                         engine::Vector4 anchor, engine::Rect r, float pivotX, float pivotY);
    static engine::GameObject* AddObject(const std::string& name, engine::Transform* parent, engine::Vector4 anchor,
                                         engine::Rect r, float pivotX, float pivotY);
    // "Horizontal" / "Vertical": a layout group with spacing 7 and a margin of 3 on every side.
    static engine::RectTransform* AddHorizontal(engine::Transform* parent);
    static engine::RectTransform* AddVertical(engine::Transform* parent);
    // "Text" in the default font: best fit, black, centred.
    static engine::Text* AddText(engine::Transform* parent, engine::Vector4 anchor, engine::Rect rect, float pivotX,
                                 float pivotY);
    static engine::Text* AddText(engine::Transform* parent, engine::Vector2 anchorMin, engine::Vector2 anchorMax, float height);
    // "Button": a translucent white image and a button with a label filling it; `onClick` listens.
    static engine::Button* AddButton(engine::Transform* parent, const std::string& label, const engine::Action<>& onClick);
    // "Toggle" with its flag and label, set to `isOn`; `onChange` hears later changes only.
    static engine::Toggle* AddToggle(engine::Transform* parent, const std::string& label, bool isOn,
                                     const ChangeToggle::Handler& onChange);
    // "RectView": a vertical scroll view that is its own viewport, with a mask; its "Content" is
    // `contentHeight` high and returned; the view's rect is `viewTran`.
    static engine::RectTransform* AddRectView(engine::Transform* parent, float contentHeight, engine::RectTransform*& viewTran);
    // "InputField" with an image and a text child (rich text off) as the field's text.
    static engine::InputField* AddInputField(engine::Transform* parent);

    // The built-in "Arial.ttf", loaded with the first text.
    static engine::Font* DefaultFont();

    engine::Ref<engine::GameObject> baseObject;
    engine::Ref<engine::RectTransform> baseTran;
};

}  // namespace QLM
