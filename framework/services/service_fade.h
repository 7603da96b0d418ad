#pragma once
// The full-screen overlay that darkens the screen for every scene transition and shows the loading
// UI while a scene loads. A UI agent built from the template "FadeScreen"; without the template
// every fade completes at once (receivers told by the thresholds of that case), so transitions go
// on without a visible fade.
//
// At most one fade runs; a new fade or SetAlpha finishes the old one, whose callback then runs.
// Fades run in real time, so a paused game still fades.
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "framework/services/agent_object.h"
#include "framework/services/i_fade_callback_receiver.h"

namespace QLM {

class ServiceFade : public AgentObject<ServiceFade> {
public:
    using Callback = engine::Action<>;
    static constexpr const char* kTemplatePath = "FadeScreen";

    // What a fade works on: the overlay's opacity and its background colour.
    class Overlay {
    public:
        virtual ~Overlay() = default;
        virtual float Alpha() const = 0;
        virtual void SetAlpha(float alpha) = 0;
        virtual engine::Color Color() const = 0;
        virtual void SetColor(const engine::Color& color) = 0;
    };
    // Opacity and colour kept as numbers: the overlay of a template without UI parts.
    class PlainOverlay : public Overlay {
    public:
        float Alpha() const override { return alpha; }
        void SetAlpha(float a) override { alpha = a; }
        engine::Color Color() const override { return color; }
        void SetColor(const engine::Color& c) override { color = c; }
        float alpha = 0;
        engine::Color color = engine::Color::Black;
    };

    // One running fade: moves the opacity linearly to `alpha` in unscaled time.
    class FadeJob : public engine::Enumerator {
    public:
        FadeJob(std::shared_ptr<Overlay> target, float alpha, float duration, Callback callback);
        bool MoveNext() override;
        // Ends it early: the routine stops, the opacity stays, the callback runs once (guarded),
        // no receiver is told.
        void Finish();

        std::shared_ptr<Overlay> target;
        float alpha;       // clamped to 0..1
        float multiplier;  // opacity change per second; 0 for a duration of 0
        Callback callback;
        engine::Coroutine job;
    };

    // ---- fades ----
    // Fully transparent black as the colour means the template's own colour. Returns the fade's
    // routine, or an empty handle when it finished at once.
    static engine::Coroutine FadeScreen(float target_alpha, float duration, const Callback& callback);
    static engine::Coroutine FadeScreen(float target_alpha, float duration, const Callback& callback,
                                        const engine::Color& background_color);
    static engine::Coroutine SceneTransition(bool open, const Callback& callback, float fade_time);
    // With an agent: finishes a running fade and sets the opacity at once, telling no receiver.
    static void SetAlpha(float target_alpha);
    // A running fade ends early (with a warning) and is forgotten.
    static void FinishJob();
    static bool IsFading();

    // ---- loading UI: the direct children of the overlay ----
    static void ShowLoadingUI();
    static void HideLoadingUI();

    // ---- receivers, in order of registration, without duplicates ----
    static void AddReceiver(IFadeCallbackReceiver* receiver);
    static void RemoveReceiver(IFadeCallbackReceiver* receiver);
    template <class T>
    static void RemoveReceiver() {
        RemoveReceivers([](IFadeCallbackReceiver* r) { return dynamic_cast<T*>(r) != nullptr; });
    }
    template <class T>
    static T* FindReceiver() {
        for (IFadeCallbackReceiver* r : Receivers())
            if (auto* t = dynamic_cast<T*>(r)) return t;
        return nullptr;
    }
    static std::vector<IFadeCallbackReceiver*> Receivers();
    // Each receiver in its own guard; one that throws stays registered.
    static void CallEventBeganToGetDark();
    static void CallEventBecameFullyVisible();
    // Forgets the receivers and the running fade without calling anybody (between tests).
    static void ResetStatics();

    // ---- the agent ----
    // The overlay of the agent, or null without one.
    static Overlay* CurrentOverlay();
    // The agent takes the canvas group and background graphic of its object when it is created; an
    // object without a canvas group keeps a PlainOverlay (an invisible fade). Tests hand it their own.
    void SetOverlay(std::shared_ptr<Overlay> overlay);
    const engine::Color& DefaultColor() const { return default_color; }

protected:
    void OnAgentCreated() override;

private:
    static bool CheckFadeAgent();
    static void RemoveReceivers(bool (*match)(IFadeCallbackReceiver*));
    static void JobEnded(FadeJob* job);
    engine::Coroutine FadeAction(float target_alpha, float duration, const Callback& callback, engine::Color color);
    void SetOverlayVisible(bool visible);

    std::shared_ptr<Overlay> fade_group;
    engine::Color default_color = engine::Color::Black;
    std::vector<engine::Ref<engine::GameObject>> children;
};

}  // namespace QLM
