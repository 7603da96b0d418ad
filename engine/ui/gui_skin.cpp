/*
 * Sets up the default look of the controls and finds a style by its name. The constructor fills in
 * colours, padding and the fixed sizes that the sliders and scroll views use for their layout.
 * Lookup lowers the case of the requested name and compares it with each style's own name field,
 * and GetStyle builds on that search with the label as its fallback.
 */
#include "engine/ui/gui_skin.h"

#include <cctype>

#include "engine/core/debug.h"

namespace engine {

GUISkin::GUISkin() {
    const Color panel{0.2f, 0.2f, 0.2f, 0.8f};
    const Color control{0.35f, 0.35f, 0.35f, 0.9f};
    box.normal.background = panel;
    box.alignment = TextAnchor::UpperCenter;
    box.padding = {4, 4, 4, 4};
    // Boxes, sliders and scrollbars set just a normal fill, which the control code reuses for
    // their other states.
    for (GUIStyle* s : {&button, &toggle}) {
        s->normal.background = control;
        s->hover.background = {0.45f, 0.45f, 0.45f, 0.9f};
        s->active.background = {0.25f, 0.25f, 0.25f, 0.9f};
        s->onNormal.background = {0.3f, 0.45f, 0.3f, 0.9f};
        s->alignment = TextAnchor::MiddleCenter;
        s->padding = {6, 6, 3, 3};
    }
    label.wordWrap = true;
    label.padding = {2, 2, 2, 2};
    textField.normal.background = {0.1f, 0.1f, 0.1f, 0.9f};
    textField.padding = {3, 3, 3, 3};
    horizontalSlider.normal.background = control;
    horizontalSlider.fixedHeight = 12;
    horizontalSliderThumb.normal.background = Color::White;
    // The thumb's size along the slider; the travel is the slider's length less this.
    horizontalSliderThumb.fixedWidth = 12;
    verticalSlider.normal.background = control;
    verticalSlider.fixedWidth = 12;
    verticalSliderThumb.normal.background = Color::White;
    verticalSliderThumb.fixedHeight = 12;
    verticalScrollbar.normal.background = panel;
    // The width a scroll view gives up on its right side when this bar is shown.
    verticalScrollbar.fixedWidth = 15;
    verticalScrollbarThumb.normal.background = control;
    horizontalScrollbar.normal.background = panel;
    horizontalScrollbar.fixedHeight = 15;
    horizontalScrollbarThumb.normal.background = control;
}

GUIStyle* GUISkin::FindStyle(const std::string& name) {
    std::string key;
    // The cast matters: std::tolower is undefined for negative values, which a plain char can
    // hold.
    for (char c : name) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (GUIStyle* s : {&box, &button, &toggle, &label, &textField, &horizontalSlider, &horizontalSliderThumb, &verticalSlider,
                        &verticalSliderThumb, &scrollView, &verticalScrollbar, &verticalScrollbarThumb, &horizontalScrollbar,
                        &horizontalScrollbarThumb})
        if (s->name == key) return s;
    return nullptr;
}

GUIStyle& GUISkin::GetStyle(const std::string& name) {
    if (GUIStyle* s = FindStyle(name)) return *s;
    Debug::LogError("Unable to find style '" + name + "' in skin");
    // This is the skin's own label, not a copy: changing the result of a failed lookup changes the
    // look of labels.
    return label;
}

}  // namespace engine
