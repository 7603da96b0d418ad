#pragma once
// The developer window's prompt: a masked field for a numeric code with "Enter" and "Cancel", on a
// canvas of its own. The exact code raises OnSuccses with `succsesArg` (after destroying the
// prompt when asked); any other input does nothing, without a message. "Cancel" loads the scene
// named `succsesArg` directly. Neither the code nor what was typed is ever logged or shown.
#include <string>

#include "engine/core/object.h"
#include "framework/services/safe_event.h"
#include "framework/ui/canvas_constructor.h"
#include "services/devtools/hidden_information.h"

namespace engine {
class InputField;
class RectTransform;
}  // namespace engine

namespace QLM {

class HiddenInformation::AccessWindow : public CanvasConstructor {
public:
    static constexpr const char* kName = "AccessWindow";
    static constexpr float kSpacing = 10;

    // Builds the prompt on a new canvas; it lives as long as that canvas. An empty `password`
    // matches no input.
    static AccessWindow* Open(const std::string& password, const SafeEvent<std::string>::Handler& onSuccses,
                              const std::string& succsesArg, bool destroyWindowOnSuccses);

    // "Enter": the field's current text.
    void CheckValidPassword();
    // The end of an edit: the edited text.
    void CheckValidPassword(const std::string& text);
    void DestroyWindow();
    // "Cancel".
    void LoadFirstScene();
    void OnHostDestroyed() { OnSuccses.Clear(); }

    SafeEvent<std::string> OnSuccses;
    engine::Ref<engine::InputField> passwordInput;
    std::string targetValue;
    bool destroyWindowOnSuccses = false;
    std::string succsesArg;

private:
    AccessWindow(engine::RectTransform* canvas, const std::string& password, const std::string& succsesArg,
                 bool destroyWindowOnSuccses);
    // The field and the two buttons, their listeners bound to `host`.
    void Build(engine::Object* host);

    bool succeeded_ = false;
};

}  // namespace QLM
