/*
 * Shows a text message through one shared agent, made from a UI template on the first Show. If the
 * template cannot be used, a placeholder marked is_empty_template stands in, and the setters skip
 * it, so chained calls still have an object to work on. Hiding switches off the text's object and
 * keeps the agent for the next message.
 */
#include "framework/ui/service_message.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"

namespace QLM {

namespace {

// Shared by Reflect and Invoke, since the delayed hide finds its method by this name.
constexpr const char* kHideMethod = "HideMessage";

// The message of a live agent made from the template, or null.
ServiceMessage* Shown() {
    ServiceMessage* agent = ServiceMessage::Agent();
    return agent && !agent->is_empty_template ? agent : nullptr;
}

}  // namespace

ServiceMessage* ServiceMessage::Show(const std::string& text, float duration) {
    if (!HasAgent() && !CheckUIAgent(kTemplatePath, false)) ServiceContainer::AddComponent<ServiceMessage>()->is_empty_template = true;
    ServiceMessage* agent = Agent();
    if (agent->is_empty_template) return agent;
    if (agent->message)
        agent->message->GetGameObject()->SetActive(true);
    else
        engine::Debug::LogWarning(::QLM::TypeName<ServiceMessage>() + ": the template \"" + kTemplatePath + "\" has no message text");
    agent->SetMessage(text);
    // Without this, the previous message's timer could cut the new one short.
    agent->CancelInvoke();  // an earlier automatic hide
    // A duration of zero or less leaves the message up until it is hidden explicitly.
    if (duration > 0) agent->HideDelay(duration);
    return agent;
}

void ServiceMessage::Hide(float delay) {
    ServiceMessage* agent = Shown();
    if (!agent) return;
    if (delay > 0)
        agent->HideDelay(delay);
    else
        agent->HideMessage();
}

ServiceMessage* ServiceMessage::SetPosition(int anchor) {
    if (is_empty_template || !message) return this;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(message->GetTransform())) {
        // Anchors run row by row from the top left: 0 gives (0, 1), 5 gives (1, 0.5) and 7 gives
        // (0.5, 0).
        const engine::Vector2 point(static_cast<float>(anchor % 3) * 0.5f, 1 - static_cast<float>(anchor / 3) * 0.5f);
        rect->SetPivot(point);
        rect->SetAnchorMin(point);
        rect->SetAnchorMax(point);
    }
    return this;
}

ServiceMessage* ServiceMessage::SetAlligment(int anchor) {
    if (is_empty_template || !message) return this;
    message->SetAlignment(static_cast<engine::TextAnchor>(anchor));
    return this;
}

ServiceMessage* ServiceMessage::SetMessage(const std::string& text) {
    if (is_empty_template || !message) return this;
    message->SetText(text);
    return this;
}

void ServiceMessage::HideDelay(float delay) { Invoke(kHideMethod, delay); }

void ServiceMessage::HideMessage() {
    if (message) message->GetGameObject()->SetActive(false);
}

std::string ServiceMessage::Text() {
    ServiceMessage* agent = Shown();
    // A hidden message still returns its last text; IsShown tells whether it is visible.
    return agent && agent->message ? agent->message->GetText() : std::string();
}

bool ServiceMessage::IsShown() {
    ServiceMessage* agent = Shown();
    // Also false when a parent object is inactive, even if the text's own object is on.
    return agent && agent->message && agent->message->GetGameObject()->ActiveInHierarchy();
}

void ServiceMessage::Reflect(engine::FieldVisitor& f) {
    f("message", message);
    f.Method(kHideMethod, &ServiceMessage::HideMessage);
}

}  // namespace QLM
