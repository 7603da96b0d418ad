/*
 * Darkens and clears the screen. FadeScreen makes sure of the agent, whose FadeAction finishes a
 * running fade, sets the colour, announces a dark target and then either starts a FadeJob or
 * applies the opacity at once. The job moves the overlay a little each frame; at its end JobEnded
 * hides the overlay and tells the receivers if the target was transparent, and the callback runs
 * last. Receivers and the running job live in one static State rather than in the agent, so
 * receivers can register before an agent exists.
 */
#include "framework/services/service_fade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/utils.h"

namespace QLM {

namespace {

constexpr const char* kReceiverPrefix = "ServiceFade";
constexpr const char* kCallbackPrefix = "Service Fade Callback";
constexpr const char* kInterruptWarning = "ServieFade ► The current dimming operation is interrupted to start a new one.";

// The thresholds, in one place: a fade with the agent, and the fade that completes at once without one.
constexpr float kDarkAbove = 0.9f;
// Compared with the target of a fade, not with the current opacity: a fade to 0.005 ends as fully
// visible, one to 0.01 does not.
constexpr float kVisibleBelow = 0.01f;
// The two cases differ between the limits: a target of 0.95 announces darkness only with an agent,
// and a target of 0.05 announces full visibility only without one.
constexpr float kNoTemplateDarkAbove = 0.99f;
constexpr float kNoTemplateVisibleBelow = 0.1f;

struct Receiver {
    IFadeCallbackReceiver* value;
    // Empty for a receiver that is no engine object. Nothing here can tell when such a receiver is
    // gone, so it must be removed before it is destroyed.
    engine::ObjectId owner;  // the receiver as an engine object, when it is one
};

struct State {
    std::vector<Receiver> receivers;
    std::shared_ptr<ServiceFade::FadeJob> fadeJob;
};

State& S() {
    static State state;
    return state;
}

// Receivers whose objects are gone leave without a call.
void DropDeadReceivers() {
    auto& r = S().receivers;
    r.erase(std::remove_if(r.begin(), r.end(), [](const Receiver& x) { return x.owner && !engine::Object::Resolve(x.owner); }),
            r.end());
}

// Empties the caller's callback before the call, so the same one cannot run twice, even if it
// leads back here. An empty callback is skipped.
void RunCallback(ServiceFade::Callback& callback) {
    ServiceFade::Callback once = std::move(callback);
    callback = {};
    if (!once.IsEmpty()) Utils::TryCall(kCallbackPrefix, [&] { once(); });
}

template <class F>
void TellReceivers(F&& call) {
    DropDeadReceivers();
    auto receivers = S().receivers;  // a receiver may register or remove others
    for (const Receiver& r : receivers) {
        // Checked again for each receiver, because one told earlier in this round may have
        // destroyed a later one.
        if (r.owner && !engine::Object::Resolve(r.owner)) continue;
        Utils::TryCall(kReceiverPrefix, [&] { call(r.value); });
    }
}

// The overlay of the template: the canvas group's alpha and the background graphic's colour. Its
// own copy of the opacity keeps a fade finite when the group goes away under it.
class GroupOverlay : public ServiceFade::Overlay {
public:
    GroupOverlay(engine::CanvasGroup* group, engine::Graphic* background)
        : group_(group), background_(background), alpha_(group->Alpha()) {
        if (background) color_ = background->GetColor();
    }
    float Alpha() const override { return group_ ? group_->Alpha() : alpha_; }
    void SetAlpha(float alpha) override {
        alpha_ = engine::Mathf::Clamp01(alpha);
        if (group_) group_->SetAlpha(alpha_);
    }
    engine::Color Color() const override { return background_ ? background_->GetColor() : color_; }
    void SetColor(const engine::Color& color) override {
        color_ = color;
        if (background_) background_->SetColor(color);
    }

private:
    engine::Ref<engine::CanvasGroup> group_;
    engine::Ref<engine::Graphic> background_;
    float alpha_;
    engine::Color color_ = engine::Color::Black;
};

}  // namespace

// ---- FadeJob ----

ServiceFade::FadeJob::FadeJob(std::shared_ptr<Overlay> target_, float alpha_, float duration, Callback callback_)
    : target(std::move(target_)),
      alpha(engine::Mathf::Clamp01(alpha_)),
      multiplier(Utils::CalcMultiplier(target->Alpha(), alpha, duration)),
      callback(std::move(callback_)) {}

bool ServiceFade::FadeJob::MoveNext() {
    // The exact comparison is reached because MoveTowards stops on the target instead of passing
    // it. With a multiplier of 2 and frames of 0.125 s the opacity goes 0, 0.25, 0.5, 0.75, 1 in
    // four steps; the fifth step finds it equal and ends the fade.
    if (multiplier > 0 && target->Alpha() != alpha) {
        target->SetAlpha(engine::Mathf::MoveTowards(target->Alpha(), alpha, engine::Time::UnscaledDeltaTime() * multiplier));
        return true;  // next frame
    }
    job = {};
    // The job is forgotten before the callback runs, so a fade started by the callback does not
    // find this one still running and interrupt it.
    JobEnded(this);
    RunCallback(callback);
    return false;
}

void ServiceFade::FadeJob::Finish() {
    // With a multiplier of 0 a further step could not move the opacity any more.
    multiplier = 0;
    CoroutineHandler::Stop(job);
    job = {};
    RunCallback(callback);
}

// ---- the agent ----

void ServiceFade::OnAgentCreated() {
    children.clear();
    // Taken once, at creation: a child added later is not switched by ShowLoadingUI or
    // HideLoadingUI.
    for (engine::Transform* child : GetTransform()->Children()) children.emplace_back(child->GetGameObject());
    if (!fade_group) {
        if (auto* group = GetComponent<engine::CanvasGroup>())
            fade_group = std::make_shared<GroupOverlay>(group, GetComponent<engine::Graphic>());
        else
            fade_group = std::make_shared<PlainOverlay>();
    }
    // Kept apart from the overlay because each fade overwrites the overlay's colour, and
    // FadeAction needs the first one again when it is asked for Clear.
    default_color = fade_group->Color();
    GetGameObject()->SetActive(false);  // the overlay starts hidden
}

void ServiceFade::SetOverlay(std::shared_ptr<Overlay> overlay) {
    // Null is ignored so that an existing overlay is never lost. A fade already running holds its
    // own pointer and goes on with the old overlay.
    if (!overlay) return;
    fade_group = std::move(overlay);
    default_color = fade_group->Color();
}

ServiceFade::Overlay* ServiceFade::CurrentOverlay() {
    ServiceFade* agent = Agent();
    return agent ? agent->fade_group.get() : nullptr;
}

bool ServiceFade::CheckFadeAgent() {
    // The canvas's first child: drawn beneath the later UI agents (message boxes, warnings).
    return CheckUIAgent(kTemplatePath, true);
}

void ServiceFade::SetOverlayVisible(bool visible) { GetGameObject()->SetActive(visible); }

// ---- fades ----

engine::Coroutine ServiceFade::FadeScreen(float target_alpha, float duration, const Callback& callback) {
    return FadeScreen(target_alpha, duration, callback, engine::Color::Clear);
}

engine::Coroutine ServiceFade::FadeScreen(float target_alpha, float duration, const Callback& callback,
                                          const engine::Color& background_color) {
    if (!CheckFadeAgent()) {
        // Nothing is drawn and the duration does not matter here, but the receivers are still told
        // before the callback runs, as with an agent.
        if (target_alpha > kNoTemplateDarkAbove) CallEventBeganToGetDark();
        if (target_alpha < kNoTemplateVisibleBelow) CallEventBecameFullyVisible();
        // RunCallback empties what it is given, so it gets a copy and the caller's callback stays
        // intact.
        Callback once = callback;
        RunCallback(once);
        return {};
    }
    return Agent()->FadeAction(target_alpha, duration, callback, background_color);
}

engine::Coroutine ServiceFade::SceneTransition(bool open, const Callback& callback, float fade_time) {
    return FadeScreen(open ? 0.0f : 1.0f, fade_time, callback);
}

engine::Coroutine ServiceFade::FadeAction(float target_alpha, float duration, const Callback& callback, engine::Color color) {
    // The old fade's callback runs in here, before the new colour is set and before the new fade
    // announces anything.
    FinishJob();
    if (color == engine::Color::Clear) color = default_color;
    fade_group->SetColor(color);
    // Switched on at the start, so that the darkening itself can be seen. A target of 0.5 leaves
    // the overlay shown or hidden as it was.
    if (target_alpha > kDarkAbove) {
        CallEventBeganToGetDark();
        SetOverlayVisible(true);
    }
    if (duration > 0) {
        auto job = std::make_shared<FadeJob>(fade_group, target_alpha, duration, callback);
        // Recorded before the start, because the first step may already run inside Start and
        // JobEnded must find the job to forget it.
        S().fadeJob = job;
        engine::Coroutine handle = CoroutineHandler::Start(job, false);
        if (S().fadeJob != job) return {};  // it ended inside its first step
        // Finish stops the routine through this handle.
        job->job = handle;
        return handle;
    }
    fade_group->SetAlpha(target_alpha);
    // The same end as in JobEnded, which this path does not reach: a duration of 0 with a target
    // of 0 hides the overlay, tells the receivers, runs the callback and returns an empty handle.
    if (target_alpha < kVisibleBelow) {
        SetOverlayVisible(false);
        CallEventBecameFullyVisible();
    }
    Callback once = callback;
    RunCallback(once);
    return {};
}

void ServiceFade::ResetStatics() { S() = State{}; }

void ServiceFade::JobEnded(FadeJob* job) {
    // Only the recorded job is cleared; a job that is no longer the recorded one leaves its
    // successor in place.
    if (S().fadeJob.get() == job) S().fadeJob.reset();
    // A fade to dark tells nobody at its end, since FadeAction announced it at its start.
    if (job->alpha >= kVisibleBelow) return;
    if (ServiceFade* agent = Agent()) agent->SetOverlayVisible(false);
    CallEventBecameFullyVisible();
}

void ServiceFade::SetAlpha(float target_alpha) {
    ServiceFade* agent = Agent();
    if (!agent) return;
    FinishJob();
    agent->fade_group->SetAlpha(target_alpha);
}

void ServiceFade::FinishJob() {
    // Forgotten before its callback runs, so that a fade the callback starts stays the running one.
    std::shared_ptr<FadeJob> job = std::move(S().fadeJob);
    S().fadeJob.reset();
    if (!job) return;
    engine::Debug::LogWarning(kInterruptWarning);
    job->Finish();
}

bool ServiceFade::IsFading() { return S().fadeJob != nullptr; }

// ---- loading UI ----

void ServiceFade::ShowLoadingUI() {
    if (ServiceFade* agent = Agent())
        for (auto& child : agent->children)
            if (child) child->SetActive(true);
}

void ServiceFade::HideLoadingUI() {
    if (ServiceFade* agent = Agent())
        for (auto& child : agent->children)
            if (child) child->SetActive(false);
}

// ---- receivers ----

void ServiceFade::AddReceiver(IFadeCallbackReceiver* receiver) {
    if (!receiver) return;
    // The dead go first because a new receiver may sit at the address of a destroyed one and would
    // then be taken for a duplicate.
    DropDeadReceivers();
    auto& r = S().receivers;
    if (std::any_of(r.begin(), r.end(), [&](const Receiver& x) { return x.value == receiver; })) return;
    engine::ObjectId owner;
    if (auto* obj = dynamic_cast<engine::Object*>(receiver)) owner = obj->Id();
    r.push_back({receiver, owner});
}

void ServiceFade::RemoveReceiver(IFadeCallbackReceiver* receiver) {
    // Compares addresses only and does not touch the receiver itself.
    auto& r = S().receivers;
    auto it = std::find_if(r.begin(), r.end(), [&](const Receiver& x) { return x.value == receiver; });
    if (it != r.end()) r.erase(it);
}

void ServiceFade::RemoveReceivers(bool (*match)(IFadeCallbackReceiver*)) {
    // The match looks into each receiver's type, so those whose objects are gone have to leave
    // before it runs.
    DropDeadReceivers();
    auto& r = S().receivers;
    r.erase(std::remove_if(r.begin(), r.end(), [&](const Receiver& x) { return match(x.value); }), r.end());
}

std::vector<IFadeCallbackReceiver*> ServiceFade::Receivers() {
    DropDeadReceivers();
    // A copy, so the caller may add or remove receivers while walking it.
    std::vector<IFadeCallbackReceiver*> out;
    for (const Receiver& r : S().receivers) out.push_back(r.value);
    return out;
}

void ServiceFade::CallEventBeganToGetDark() {
    TellReceivers([](IFadeCallbackReceiver* r) { r->OnScreenBeganToGetDark(); });
}

void ServiceFade::CallEventBecameFullyVisible() {
    TellReceivers([](IFadeCallbackReceiver* r) { r->OnScreenBecameFullyVisible(); });
}

}  // namespace QLM
