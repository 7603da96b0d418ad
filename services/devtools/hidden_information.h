#pragma once
// The developer window's hidden door: an object that counts taps on itself (through the UI or on
// its collider). The sixth tap within 8 s leaves the current scene for an empty scene "HiddenInfo"
// made at run time, where a numeric prompt asks for the access code (the settings'
// `hidden_information_code`); the right code opens the developer window, built in code. Taps
// count only while `active` is set.
//
// The window's parts are nested types, each in a header of its own: AccessWindow (the prompt),
// HiddenWindow (the window, with its AdListener), PointerClickHandler and TestHelper (the overlay
// the window switches on).
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/ui/event_interfaces.h"

namespace QLM {

class HiddenInformation : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    class AccessWindow;
    class HiddenWindow;
    class PointerClickHandler;
    class TestHelper;

    static constexpr const char* sceneName = "HiddenInfo";
    // The window opens when the count exceeds it: on the sixth tap.
    static constexpr int required_clicks = 5;
    static constexpr float kCountSeconds = 8;

    void Reflect(engine::FieldVisitor& f) override;
    void OnPointerClick(engine::PointerEventData& /*eventData*/) override { Tap(); }
    void OnMouseUpAsButton() override { Tap(); }

    void Tap();
    void ClearCountClicks() { clicksInRow = 0; }

    // Leaves the active scene for "HiddenInfo" with the prompt (the active scene is unloaded at
    // once; its objects go at the end of the frame).
    static void ShowAccessWindow();
    // Opens the window; "Close" goes back to `backToSceneName`.
    static void ShowWindow(const std::string& backToSceneName);
    // The access code: the settings' `hidden_information_code`, through AccessCode.
    static std::optional<std::string> passValue();
    // The setting when it is four decimal digits, else none (logged once per run, without the value).
    static std::optional<std::string> AccessCode(const std::string& setting);

    bool active = true;
    int clicksInRow = 0;
};

}  // namespace QLM
