#pragma once
// The modal message box of the framework, on the service canvas in front of every scene. Every
// Show makes a new box from the template "WarningPanel" and fills it through fluent setters.
// Stacked boxes (below the fade) join the ordered views, so only the newest one shows; closing it
// brings the one below back. A box above the fade stays visible during scene transitions and
// never joins the views.
//
// The agent slot names the box shown last (or shown again by the ordered views); it empties when
// that box starts closing. Older boxes live on beside it as separate objects. A closing box plays
// its "Hide" animation and is destroyed 0.5 s of real time later.
//
// Without the template every Show gives one bare box on the service host whose setters do nothing;
// a part missing from the template makes its own setter do nothing.
#include <string>

#include "engine/core/action.h"
#include "engine/core/routine.h"
#include "engine/ui/event_interfaces.h"
#include "framework/services/agent_object.h"
#include "framework/services/i_ordered_view.h"
#include "framework/services/safe_event.h"

namespace engine {
class Animator;
class Button;
class Image;
class PointerEventData;
class RectTransform;
class Sprite;
class Text;
class Toggle;
}  // namespace engine

namespace QLM {

class WarningPanel : public AgentObject<WarningPanel>, public IOrderedView, public engine::IPointerClickHandler {
public:
    static constexpr const char* kTemplatePath = "WarningPanel";
    static constexpr const char* kNoConnectionSprite = "Nointernet";
    static constexpr float kDestroyDelay = 0.5f;  // real seconds from the start of closing
    static constexpr float kIdleDelay = -20;      // close_delay of a box that does not close by itself

    // ---- showing ----
    // A new box, first under the canvas (beneath the fade) or, `layer_above_fade`, last. A stacked
    // box (`isOrderedView` and not above the fade) hides the boxes below it.
    static WarningPanel* Show(bool layer_above_fade, bool isOrderedView);
    static WarningPanel* Show(const std::string& message, bool layer_above_fade, bool isOrderedView);
    static bool IsShown();
    // Closes the box in the agent slot, if any.
    static void Hide();

    // ---- the framework's standard boxes ----
    // The picture "Nointernet", blinking; a click on it counts as a click on the accept button.
    static WarningPanel* ShowNoConnection(bool layer_above_fade, bool isOrderedView);
    // Above the fade; accept opens the store page and leaves the box open.
    static WarningPanel* ShowUpdateApplication();
    // While a box is shown, that box, unchanged.
    static WarningPanel* ShowWarningTryLater(bool layer_above_fade, bool isOrderedView);
    // Endless progress; a click on the background closes it. `externalLink` stacks it.
    static WarningPanel* ShowPleaseWait(bool layer_above_fade, bool externalLink);

    // ---- fluent setters (nothing happens on a bare box but for OnFadeClick and HideMessage(delay)) ----
    WarningPanel* SetMessage(const std::string& text);
    WarningPanel* SetTitle(const std::string& text);
    // An empty message hides the check box; otherwise it shows with the label, its listeners
    // replaced by `on_toggle`, set to `def_value` without telling anyone.
    WarningPanel* SetToggle(const std::string& toggle_message, const engine::Action<bool>& on_toggle, bool def_value);
    bool TryGetToggleValue(bool& value) const;
    WarningPanel* SetImage(engine::Sprite* sprite, bool isBlinking);
    WarningPanel* OnAccept(const engine::Action<>& on_accept, bool close_on_accept);
    WarningPanel* OnCancel(const engine::Action<>& on_cancel, bool cloase_on_cancel);
    // A click on the background outside the frame.
    WarningPanel* OnFadeClick(const engine::Action<>& on_fade_click, bool close_on_click);
    WarningPanel* SetEndlessProgress(bool with_rotation);
    // 0 to 1; stops an endless progress.
    WarningPanel* SetProgress(float percent);
    WarningPanel* HideProgressIndicator();
    // Closes after `delay` seconds of real time, counted once per frame; a value below -10 never.
    WarningPanel* HideMessage(float delay);
    // Closes now; a closing box ignores it.
    void HideMessage();
    void OnAcceptUpdate();
    void OnImageClick(engine::PointerEventData& data);

    // ---- engine ----
    void Reflect(engine::FieldVisitor& f) override;
    void Update() override;
    // A click on the background (not on the frame or anything in it).
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnVisibilityChanged(bool visible) override;

    // Fills the indicator back and forth over 1 s of real time each way, flipping it at the ends
    // so that the fill sweeps alternately from either side.
    class EndlessIndicatorAction : public engine::Enumerator {
    public:
        explicit EndlessIndicatorAction(engine::Image* image);
        bool MoveNext() override;

        engine::Ref<engine::Image> fillImage;
        bool at_end = false;  // the fill is in an end zone; it flips once on entering it
    };

    // ---- template references ----
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::Text> tigle_text;
    engine::Ref<engine::Text> warning_text;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Text> toggle_text;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> process_indicator;
    engine::Ref<engine::Button> accept_button;
    engine::Ref<engine::Button> cancel_button;

    // ---- state ----
    SafeEvent<> click_on_fade;
    bool is_empty_template = false;
    bool endless_process_enabled = false;
    float close_delay = kIdleDelay;
    bool disposed = false;

protected:
    void OnAgentDestroyed() override;

private:
    // False, with a warning naming the field, for a part the template lacks.
    bool HasPart(const engine::Object* part, const char* field) const;
    engine::Action<> HideAction();
    void StartEndlessIndicator();
    void StopEndlessProgress();
    void StartBlinking();
};

}  // namespace QLM
