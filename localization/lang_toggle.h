#pragma once
// One toggle per language: choosing it switches the game to its language. A toggle for a
// language the settings do not offer is hidden.
#include "framework/settings/language.h"
#include "framework/ui/toggle_button.h"

namespace QLM {

class LangToggle : public ToggleButton {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override { initialized = true; }
    // The current language's toggle goes on (which re-selects that language: nothing changes).
    void Start() override;
    void OnValueChanged(bool param) override;

    Language lang = Language::None;
    bool initialized = false;  // change events before the first enable are ignored
};

}  // namespace QLM
