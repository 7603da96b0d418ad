#pragma once
// Puts a quit question on the back key while enabled: the back key opens a stacked message box
// ("OK" quits, "Cancel" or a click beside the box closes it) and closes it again when pressed once
// more. The menu keeps the box until it is destroyed, so a back key during its closing animation
// opens nothing.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/input/key_code.h"

namespace QLM {

class WarningPanel;

class QuitMenu : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowQuitDialogue();
    // The back key only.
    void ShowQuitDialogue(engine::KeyCode key);
    void HideDialogue();

    std::string localizationKey = "quit_dialogue";
    std::string defaultMessage = "Do you want to quit ?";
    engine::Ref<WarningPanel> panel;
};

}  // namespace QLM
