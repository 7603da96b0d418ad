#pragma once
#include <string>

#include "engine/ui/gui_style.h"

namespace engine {

// The styles the controls use by default, found by name without regard to case.
class GUISkin {
public:
    GUISkin();
    GUIStyle* FindStyle(const std::string& name);
    // The named style; the label style (with an error) when there is none.
    GUIStyle& GetStyle(const std::string& name);

    GUIStyle box{"box"};
    GUIStyle button{"button"};
    GUIStyle toggle{"toggle"};
    GUIStyle label{"label"};
    GUIStyle textField{"textfield"};
    GUIStyle horizontalSlider{"horizontalslider"};
    GUIStyle horizontalSliderThumb{"horizontalsliderthumb"};
    GUIStyle verticalSlider{"verticalslider"};
    GUIStyle verticalSliderThumb{"verticalsliderthumb"};
    GUIStyle scrollView{"scrollview"};
    GUIStyle verticalScrollbar{"verticalscrollbar"};
    GUIStyle verticalScrollbarThumb{"verticalscrollbarthumb"};
    GUIStyle horizontalScrollbar{"horizontalscrollbar"};
    GUIStyle horizontalScrollbarThumb{"horizontalscrollbarthumb"};
};

}  // namespace engine
