#pragma once
// The immediate-mode GUI for overlays. A behaviour's OnGUI runs once per pointer event of the
// frame and once more to repaint; each control call both handles the event and, in the repaint,
// records what it draws. Rectangles are screen pixels from the upper left.
//
//   void OnGUI() override {
//       if (GUI::Button({10, 10, 120, 40}, "Hide")) open = !open;
//       scale = GUI::HorizontalSlider({140, 10, 200, 40}, scale, 0, 6);
//   }
#include <string>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/ui/gui_skin.h"
#include "engine/ui/gui_style.h"

namespace engine {

class Texture2D;

// How a texture fills a rectangle.
enum class ScaleMode { StretchToFill = 0, ScaleAndCrop = 1, ScaleToFit = 2 };

class GUI {
public:
    static GUISkin& Skin();

    // Tints: `color` multiplies everything, `backgroundColor` the boxes, `contentColor` the text.
    static Color GetColor();
    static void SetColor(const Color& c);
    static Color GetBackgroundColor();
    static void SetBackgroundColor(const Color& c);
    static Color GetContentColor();
    static void SetContentColor(const Color& c);
    // Disabled controls draw but do not react.
    static bool Enabled();
    static void SetEnabled(bool on);
    // Set by a control whose value the current event changed.
    static bool Changed();
    static void SetChanged(bool on);

    static void Label(const Rect& position, const std::string& text);
    static void Label(const Rect& position, const std::string& text, const GUIStyle& style);
    static void Box(const Rect& position, const std::string& text);
    static void Box(const Rect& position, const std::string& text, const GUIStyle& style);
    // True on the release of a press that began on it.
    static bool Button(const Rect& position, const std::string& text);
    static bool Button(const Rect& position, const std::string& text, const GUIStyle& style);
    // The value, flipped by a click.
    static bool Toggle(const Rect& position, bool value, const std::string& text);
    static bool Toggle(const Rect& position, bool value, const std::string& text, const GUIStyle& style);
    // The value, moved by pressing or dragging along the slider.
    static float HorizontalSlider(const Rect& position, float value, float left, float right);
    static float VerticalSlider(const Rect& position, float value, float top, float bottom);
    // A view of `view_rect` through `position`, scrolled to `scroll`; the controls until
    // EndScrollView are placed in the view's coordinates and clipped to `position`. Scrollbars
    // appear where the view is larger (or always, when asked). Returns the scroll position.
    static Vector2 BeginScrollView(const Rect& position, Vector2 scroll, const Rect& view_rect,
                                   bool always_horizontal = false, bool always_vertical = false);
    static void EndScrollView();
    // The texture in the rectangle: stretched, cropped to fill it, or fitted inside it.
    static void DrawTexture(const Rect& position, Texture2D* texture, ScaleMode mode = ScaleMode::StretchToFill,
                            bool alpha_blend = true);

    // A new id for a control of the running pass; the same control gets the same id in every
    // pass of the frame.
    static int GetControlID();
    // The control that owns the pointer between its press and release; 0 for none.
    static int HotControl();
    static void SetHotControl(int id);
};

}  // namespace engine
