/*
 * Builds message boxes from a template, fills them through chained setters and closes them. Show
 * empties the agent slot so that the agent check makes a fresh box, and falls back to one shared
 * bare box when that fails; the standard boxes are chains of setters on its result. Button clicks,
 * background clicks and the countdown in Update can all lead to HideMessage, which the disposed
 * flag lets through once per box. The blinking picture and the endless indicator both run as
 * coroutines of the box, so stopping all coroutines ends both.
 */
#include "framework/ui/warning_panel.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/reflect.h"
#include "engine/data/resources.h"
#include "engine/platform/application.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/scenes/scene_links.h"
#include "framework/services/const_settings.h"
#include "framework/services/delayed_call_handler.h"
#include "framework/services/ordered_views_manager.h"
#include "framework/services/service_container.h"
#include "framework/services/utils.h"
#include "framework/ui/do_smooth_instruction.h"
#include "framework/ui/endless_rotation.h"
#include "framework/ui/pointer_click_handler.h"

namespace QLM {

namespace {

constexpr const char* kShowTrigger = "Show";
constexpr const char* kHideTrigger = "Hide";
constexpr const char* kProgressLogPrefix = "Warning Panel progress";
constexpr float kBlinkDuration = 1;
constexpr float kBlinkLowAlpha = 0.25f;
// Measured in fill amount from either end: below 0.01 or above 0.99 counts as an end.
constexpr float kIndicatorEndZone = 0.01f;

// ---- texts of the standard boxes ----
constexpr const char* kUpdateMessageRu = "Пожалуйста, обновите игру!";
constexpr const char* kUpdateTitleRu = "Вышло важное обновление!";
constexpr const char* kUpdateMessage = "Please update!";
constexpr const char* kUpdateTitle = "Update is available!";
constexpr const char* kTryLaterRu = "Ой, что-то сломалось. Пожалуйста, повторите попытку позже.";
constexpr const char* kTryLater = "Oh, something broken. Please try again later.";

struct LanguageText {
    Language language;
    const char* text;
};
constexpr LanguageText kPleaseWait[] = {
    {Language::Arabic, "ارجوك انتظر"},
    {Language::Chinese, "请耐心等待"},
    {Language::French, "S'il vous plaît, attendez"},
    {Language::German, "Warten Sie mal"},
    {Language::Italian, "Attendere prego"},
    {Language::Polish, "Proszę czekać"},
    {Language::Portuguese, "Por favor aguarde"},
    {Language::Russian, "Пожалуйста, подождите"},
    {Language::Spanish, "Por favor espera"},
};
constexpr const char* kPleaseWaitOther = "Please wait";

bool IsRussian() { return SceneLinks::CurrentLanguage() == Language::Russian; }

const char* PleaseWaitText() {
    const Language current = SceneLinks::CurrentLanguage();
    for (const LanguageText& entry : kPleaseWait)
        if (entry.language == current) return entry.text;
    return kPleaseWaitOther;
}

// The one bare box that stands in for every box while the template is missing.
engine::Ref<WarningPanel>& BarePanel() {
    // This reference outlives the box it names, so Show tests it with IsLive and makes another
    // bare box once the old one is gone.
    static engine::Ref<WarningPanel> bare;
    return bare;
}

void SetObjectActive(engine::Component* part, bool active) {
    if (part) part->GetGameObject()->SetActive(active);
}

// Climbs from the hit object through its parents until it meets the frame. A null hit gives false
// and so counts as outside.
bool IsInside(const engine::GameObject* hit, const engine::Transform* frame) {
    for (const engine::Transform* t = hit ? hit->GetTransform() : nullptr; t; t = t->Parent())
        if (t == frame) return true;
    return false;
}

}  // namespace

// ---- showing ----

WarningPanel* WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
    SetAgent(nullptr);  // the box shown before stays on screen as an older box
    if (CheckUIAgent(kTemplatePath, !layer_above_fade)) {
        WarningPanel* shown = Agent();
        // A box above the fade is left out even when isOrderedView is true, as in
        // ShowUpdateApplication.
        if (isOrderedView && !layer_above_fade) OrderedViewsManager::AddView(shown, 0);
        if (shown->animator) shown->animator->SetTrigger(kShowTrigger);
        return Agent();
    }
    WarningPanel* bare = BarePanel().Get();
    if (IsLive(bare)) {
        SetAgent(bare);
    } else {
        bare = ServiceContainer::AddComponent<WarningPanel>();
        bare->is_empty_template = true;
        BarePanel() = bare;
    }
    return Agent();
}

WarningPanel* WarningPanel::Show(const std::string& message, bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView)->SetMessage(message);
}

bool WarningPanel::IsShown() { return HasAgent(); }

void WarningPanel::Hide() {
    if (WarningPanel* shown = Agent()) shown->HideMessage();
}

WarningPanel* WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView)->SetImage(engine::Resources::Load<engine::Sprite>(kNoConnectionSprite), true);
}

WarningPanel* WarningPanel::ShowUpdateApplication() {
    const bool ru = IsRussian();
    WarningPanel* shown = Show(true, true);
    // The box is not told to close on accept, because OnAcceptUpdate itself decides whether it
    // stays open.
    return shown->SetMessage(ru ? kUpdateMessageRu : kUpdateMessage)
        ->SetTitle(ru ? kUpdateTitleRu : kUpdateTitle)
        ->OnAccept(engine::Action<>(shown, &WarningPanel::OnAcceptUpdate), false);
}

WarningPanel* WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
    if (IsShown()) return Agent();
    return Show(layer_above_fade, isOrderedView)->SetMessage(IsRussian() ? kTryLaterRu : kTryLater);
}

WarningPanel* WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
    // The empty action adds no handler of its own; the true alone makes a background click close
    // the box.
    return Show(layer_above_fade, externalLink)->SetMessage(PleaseWaitText())->SetEndlessProgress(true)->OnFadeClick({}, true);
}

// ---- fluent setters ----

WarningPanel* WarningPanel::SetMessage(const std::string& text) {
    // The bare box is tested first, so that it does not log a missing part on each setter call.
    if (is_empty_template || !HasPart(warning_text.Get(), "warning_text")) return this;
    SetObjectActive(warning_text.Get(), true);
    warning_text->SetText(text);
    return this;
}

WarningPanel* WarningPanel::SetTitle(const std::string& text) {
    if (is_empty_template || !HasPart(tigle_text.Get(), "tigle_text")) return this;
    SetObjectActive(tigle_text.Get(), true);
    tigle_text->SetText(text);
    return this;
}

WarningPanel* WarningPanel::SetToggle(const std::string& toggle_message, const engine::Action<bool>& on_toggle, bool def_value) {
    if (is_empty_template || !HasPart(toggle.Get(), "toggle")) return this;
    if (toggle_message.empty()) {
        SetObjectActive(toggle.Get(), false);
        return this;
    }
    SetObjectActive(toggle.Get(), true);
    if (toggle_text) toggle_text->SetText(toggle_message);
    // Old listeners go first, so repeated calls do not pile up. The default is set before the new
    // listener is added, and without notice, so on_toggle hears only later changes.
    toggle->onValueChanged.RemoveAllListeners();
    toggle->SetIsOnWithoutNotify(def_value);
    if (!on_toggle.IsEmpty()) toggle->onValueChanged.AddListener(on_toggle);
    return this;
}

// On false the caller's value is left untouched. A check box that SetToggle has hidden still
// reports its state.
bool WarningPanel::TryGetToggleValue(bool& value) const {
    if (is_empty_template || !toggle) return false;
    value = toggle->IsOn();
    return true;
}

WarningPanel* WarningPanel::SetImage(engine::Sprite* sprite, bool isBlinking) {
    if (is_empty_template || !HasPart(image.Get(), "image")) return this;
    engine::GameObject* go = image->GetGameObject();
    go->SetActive(true);
    image->SetSprite(sprite);
    // A click handler already on the picture is reused, so calling this again adds no second
    // component.
    auto* clicks = go->GetComponent<PointerClickHandler>();
    if (!clicks) clicks = go->AddComponent<PointerClickHandler>();
    clicks->OnClick(engine::Action<engine::PointerEventData&>(this, &WarningPanel::OnImageClick));
    if (isBlinking) StartBlinking();
    return this;
}

WarningPanel* WarningPanel::OnAccept(const engine::Action<>& on_accept, bool close_on_accept) {
    if (is_empty_template || !HasPart(accept_button.Get(), "accept_button")) return this;
    SetObjectActive(accept_button.Get(), true);
    // Handlers add up over several calls, since none is removed here. The close is added after the
    // caller's action.
    if (!on_accept.IsEmpty()) accept_button->onClick.AddListener(on_accept);
    if (close_on_accept) accept_button->onClick.AddListener(HideAction());
    return this;
}

WarningPanel* WarningPanel::OnCancel(const engine::Action<>& on_cancel, bool cloase_on_cancel) {
    if (is_empty_template || !HasPart(cancel_button.Get(), "cancel_button")) return this;
    SetObjectActive(cancel_button.Get(), true);
    if (!on_cancel.IsEmpty()) cancel_button->onClick.AddListener(on_cancel);
    if (cloase_on_cancel) {
        // Removing before adding keeps a single close among the listeners. This relies on two
        // results of HideAction comparing equal, as they name the same object and method.
        cancel_button->onClick.RemoveListener(HideAction());
        cancel_button->onClick.AddListener(HideAction());
    }
    return this;
}

WarningPanel* WarningPanel::OnFadeClick(const engine::Action<>& on_fade_click, bool close_on_click) {
    // The close is taken out and put back last, so the latest call decides whether a click closes.
    // After (a, true) and (b, true) the event holds a, b and one close; after (a, true) and (b,
    // false) it holds a and b only. No template part is used, so this also works on a bare box.
    click_on_fade -= HideAction();
    if (!on_fade_click.IsEmpty()) click_on_fade += on_fade_click;
    if (close_on_click) click_on_fade += HideAction();
    return this;
}

WarningPanel* WarningPanel::SetEndlessProgress(bool with_rotation) {
    // While the indicator already runs, a second call does nothing. Two coroutines would each
    // mirror the image at an end and cancel each other out.
    if (is_empty_template || endless_process_enabled || !HasPart(process_indicator.Get(), "process_indicator")) return this;
    engine::GameObject* go = process_indicator->GetGameObject();
    go->SetActive(true);
    // A rotation that StopEndlessProgress has already destroyed does not count as live, so a new
    // one is added in its place.
    if (with_rotation && !IsLive(go->GetComponent<EndlessRotation>())) go->AddComponent<EndlessRotation>();
    StartEndlessIndicator();
    return this;
}

WarningPanel* WarningPanel::SetProgress(float percent) {
    if (is_empty_template || !HasPart(process_indicator.Get(), "process_indicator")) return this;
    Utils::TryCall(kProgressLogPrefix, [&] {
        // The coroutine has to stop first, or its next step would overwrite the amount set here.
        StopEndlessProgress();
        SetObjectActive(process_indicator.Get(), true);
        process_indicator->SetFillAmount(percent);
    });
    return this;
}

WarningPanel* WarningPanel::HideProgressIndicator() {
    // No warning for a missing indicator here: there is simply nothing to hide.
    if (is_empty_template || !process_indicator) return this;
    StopEndlessProgress();
    SetObjectActive(process_indicator.Get(), false);
    return this;
}

// Only stores the delay; Update counts it down and closes the box. A later call replaces the
// earlier delay.
WarningPanel* WarningPanel::HideMessage(float delay) {
    close_delay = delay;
    return this;
}

void WarningPanel::HideMessage() {
    if (disposed) return;
    if (is_empty_template) {
        OrderedViewsManager::RemoveView(this);
        // Destroys the component alone, because a bare box sits on the service host, which other
        // services share.
        engine::Object::Destroy(this);
    } else {
        // Ends the blinking and the endless indicator, so neither changes its image during the
        // hide animation.
        StopAllCoroutines();
        if (animator) animator->SetTrigger(kHideTrigger);
        // Real time and on the service host: the box closes during a pause and across scene loads.
        engine::GameObject* go = GetGameObject();
        DelayedCallHandler::Invoke(this, engine::Action<>::Bound(go, [go] { engine::Object::Destroy(go); }), kDestroyDelay,
                                   true, true);
    }
    disposed = true;
    // Closing an older box leaves the slot to the newer one that holds it.
    if (Agent() == this) SetAgent(nullptr);
}

// On Android the market page opens and the box stays; on other platforms accept just closes it.
void WarningPanel::OnAcceptUpdate() {
    if (engine::Application::Platform() == engine::RuntimePlatform::Android)
        engine::Application::OpenURL(ConstSettings::GetApplicationMarketURL());
    else
        HideMessage();
}

// Invokes the button's event directly, so handlers added by OnAccept run for a click on the
// picture too.
void WarningPanel::OnImageClick(engine::PointerEventData& /*data*/) {
    if (accept_button) accept_button->onClick.Invoke();
}

// ---- engine ----

void WarningPanel::Reflect(engine::FieldVisitor& f) {
    f("animator", animator);
    f("panel", panel);
    f("tigle_text", tigle_text);
    f("warning_text", warning_text);
    f("toggle", toggle);
    f("toggle_text", toggle_text);
    f("image", image);
    f("process_indicator", process_indicator);
    f("accept_button", accept_button);
    f("cancel_button", cancel_button);
    // The cast picks the overload without a delay; the name alone would be ambiguous.
    f.Method("HideMessage", static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage));
}

// Counts down after the test: a delay of 0.02 with frames of 0.016 s reads 0.02, 0.004, then
// -0.012, and closes in the third call. Below zero HideMessage is called again each frame, which
// disposed turns into nothing. The idle value of -20 lies under the -10 limit and so never counts.
void WarningPanel::Update() {
    if (close_delay <= -10) return;
    if (close_delay < 0) HideMessage();
    close_delay -= engine::Time::UnscaledDeltaTime();
}

void WarningPanel::OnPointerClick(engine::PointerEventData& data) {
    // The object on which the press began decides; the one under the pointer now is used only when
    // that is unset. Without a frame in the template every click counts as background.
    engine::GameObject* hit = data.rawPointerPress ? data.rawPointerPress.Get() : data.pointerCurrentRaycast.gameObject.Get();
    if (panel && IsInside(hit, panel.Get())) return;
    click_on_fade.Invoke();
}

void WarningPanel::OnVisibilityChanged(bool visible) {
    if (!IsLive(this)) return;
    engine::GameObject* go = GetGameObject();
    if (!visible) {
        go->SetActive(false);
        return;
    }
    // Must be read before SetActive, since the trigger and the indicator restart are meant only
    // for a box that was hidden.
    const bool was_inactive = !go->ActiveSelf();
    go->SetActive(true);
    // A box that has started closing stays out of the slot, so IsShown does not report it.
    if (!disposed) SetAgent(this);
    if (!was_inactive) return;
    if (animator) animator->SetTrigger(kShowTrigger);
    // The flag keeps its value while the box is hidden, so it tells here whether the indicator has
    // to start anew.
    if (endless_process_enabled) StartEndlessIndicator();
}

// HideMessage does not take a template box out of the ordered views; that happens here, so the box
// keeps its place there while its hide animation plays.
void WarningPanel::OnAgentDestroyed() { OrderedViewsManager::RemoveView(this); }

// ---- private ----

bool WarningPanel::HasPart(const engine::Object* part, const char* field) const {
    const bool present = part != nullptr;
    if (!present) engine::Debug::LogWarning(::QLM::TypeName<WarningPanel>() + ": the template \"" + kTemplatePath + "\" has no " + field + "; that part is left out");
    return present;
}

engine::Action<> WarningPanel::HideAction() {
    return engine::Action<>(this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage));
}

void WarningPanel::StartEndlessIndicator() {
    StartCoroutine(std::make_shared<EndlessIndicatorAction>(process_indicator.Get()));
    endless_process_enabled = true;
}

// Stops every coroutine of the box, a blinking picture included, and removes the rotation that
// SetEndlessProgress may have added.
void WarningPanel::StopEndlessProgress() {
    if (process_indicator)
        if (auto* rotation = process_indicator->GetComponent<EndlessRotation>()) engine::Object::Destroy(rotation);
    StopAllCoroutines();
    endless_process_enabled = false;
}

void WarningPanel::StartBlinking() {
    engine::Ref<engine::Image> blinking = image.Get();
    const float from = image->GetColor().a;
    // An opaque picture fades from 1 to 0.25; one that starts at another alpha, such as 0.5, goes
    // to 1.
    const float to = from == 1 ? kBlinkLowAlpha : 1;
    // Captures its own reference to the image instead of the box, and writes nothing once the
    // image is gone.
    auto write_alpha = [blinking](float alpha) {
        if (!blinking) return;
        engine::Color c = blinking->GetColor();
        c.a = alpha;
        blinking->SetColor(c);
    };
    StartCoroutine(std::make_shared<DoSmoothInstruction>(from, to, kBlinkDuration, write_alpha)->SetUnscaleTime(true)->SetLoop(-1, true));
}

// ---- the endless indicator ----

WarningPanel::EndlessIndicatorAction::EndlessIndicatorAction(engine::Image* image) : fillImage(image) {}

bool WarningPanel::EndlessIndicatorAction::MoveNext() {
    engine::Image* fill = fillImage.Get();
    // Returning false ends the coroutine when the image no longer exists.
    if (!fill) return false;
    // Rises and falls with the clock: 0.25 s gives 0.25 and 1.25 s gives 0.75.
    const float amount = engine::Mathf::PingPong(engine::Time::UnscaledTime(), 1);
    fill->SetFillAmount(amount);
    // Amounts of 0.985, 0.992, 0.998 and 0.98 in turn flip the image once, at 0.992; at_end clears
    // again at 0.98.
    const bool in_end_zone = amount < kIndicatorEndZone || amount > 1 - kIndicatorEndZone;
    // Once per end: two frames inside one end zone would otherwise flip it back.
    if (in_end_zone && !at_end) {
        engine::Transform* t = fill->GetTransform();
        // Mirrors by the sign of x and keeps its size, while y and z are set to 1.
        t->SetLocalScale({-t->LocalScale().x, 1, 1});
    }
    at_end = in_end_zone;
    return true;
}

}  // namespace QLM
