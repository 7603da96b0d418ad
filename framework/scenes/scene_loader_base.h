#pragma once
// The one static switcher every scene change goes through. It accepts one transition at a time: a
// request while a transition runs is refused and answered with the running transition. It owns
// what all transitions share: the running transition, the previous and the suspended scene, the
// scene offers, the preload queue and the two events of a transition (screen obscured, load
// progress). Main thread only.
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"
#include "framework/scenes/i_loadable.h"
#include "framework/scenes/i_scene_offer.h"
#include "framework/services/event_property.h"
#include "framework/settings/transition_method.h"

namespace QLM {

class TransitionHandler;

class SceneLoaderBase {
    static SafeEvent<>& ScreenObscuredEvent();
    static SafeEvent<float>& LoadProgressEvent();

public:
    using Handler = std::shared_ptr<TransitionHandler>;
    using Callback = engine::Action<>;
    using OfferPtr = std::shared_ptr<ISceneOffer>;
    using LoadablePtr = std::shared_ptr<ILoadable>;

    static constexpr const char* zero_scene = "InitScene";
    static constexpr const char* none_scene = "None";
    static constexpr const char* transition_simulation = "Simulation-Scene";
    static constexpr const char* logTag = "SceneLoader ► ";

    // ---- switching; every form returns the accepted handler, the running one when refused, or
    //      null for an invalid request. A negative duration takes the settings' duration. ----
    static Handler SwitchToScene(const std::string& target, float fade_duration = -1);
    // The load mode has no effect: every load replaces the current scene.
    static Handler SwitchToScene(const std::string& target, float fade_duration, engine::LoadSceneMode mode);
    static Handler SwitchToScene(const std::string& target, TransitionMethod method, float fade_duration,
                                 engine::LoadSceneMode mode);
    static Handler SwitchViaEmpty(const std::string& target);
    // A fade out and in without a scene change, optionally with an ad while the screen is dark.
    static Handler SimulateTransition(const Callback& screen_obscured, const Callback& show_ads, float fade_duration = -1);
    static Handler ApplyTransition(Handler handler);
    static void SwithToFirstScene();
    // Where "InitScene" leaves for: `name` instead of the settings' first scene (a run's
    // `--first-scene`); empty restores the settings'. A missing target still falls back to the
    // settings' first scene.
    static void SetStartScene(const std::string& name);

    // ---- state ----
    static bool IsLoadingLevel();
    static Handler GetTransitionHandler();
    static std::string GetCurrentSceneName();
    static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
    // The active scene's name equals `name` ignoring case; while the first scene of the build
    // list is active, also for "None".
    static bool IsSceneActive(const std::string& name);
    // The running transition's target, else the active scene's name.
    static std::string GetTargetSceneName();
    static void SetTargetScene(const std::string& name);
    static std::string GetPreviousSceneName();
    static std::string GetSuspendedSceneName();
    static std::string first_scene();
    static float transition_duration();
    // Scene names compare ignoring letter case.
    static bool SceneNamesEqual(const std::string& a, const std::string& b);

    // ---- the events of a transition ----
    static constexpr EventProperty<> OnScreenObscured{&ScreenObscuredEvent};
    static constexpr EventProperty<float> OnLoadProgressChange{&LoadProgressEvent};
    static void ScreenObscured();
    static void ChangeLoadProgress(float progress);
    // Logs the completion and frees the switcher when `handler` is the running transition.
    static void CompleteTransition(const TransitionHandler* handler);
    // An error always, with the tag; an info only with the settings' `scene_loader_debug`.
    static void LogMessage(const std::string& message, bool error = false);
    static bool IsDebug();

    // ---- the start hook: on "InitScene", black screen and the first scene at the end of the frame ----
    static void StaticAwake();

    // ---- scene offers, sorted by ascending priority and walked from the highest ----
    static void InitializeSceneOffers();
    static void AddOffer(const OfferPtr& offer);
    static void RemoveOffer(ISceneOffer* offer);
    template <class T>
    static std::shared_ptr<T> FindOffer() {
        for (const OfferPtr& offer : Offers())
            if (auto t = std::dynamic_pointer_cast<T>(offer)) return t;
        return nullptr;
    }
    template <class T>
    static void RemoveOffers() {
        RemoveOffersWhere([](const ISceneOffer* o) { return dynamic_cast<const T*>(o) != nullptr; });
    }
    static bool SortByPriority(const OfferPtr& x, const OfferPtr& y);
    static OfferReply CheckAllOffers(const std::string& current_scene, const std::string& target_scene);
    static bool TrySetPreviousSceneName(const std::string& scene);
    static void LogOffer(ISceneOffer& offer, const std::string& message);
    // The listed offers; the list is created first when needed.
    static const std::vector<OfferPtr>& Offers();

    // ---- the preload queue ----
    static void AddLoadable(const LoadablePtr& loadable);
    static void RemoveLoadable(const ILoadable* loadable);
    static void RemoveLoadable(const std::string& identifier);
    template <class T>
    static std::shared_ptr<T> FindLoadable() {
        for (const LoadablePtr& l : Loadables())
            if (auto t = std::dynamic_pointer_cast<T>(l)) return t;
        return nullptr;
    }
    // True when a queued loadable is not done; otherwise the queue is emptied.
    static bool IsResourcesAreWaiting();
    // A new preload routine, or null when nothing waits.
    static std::shared_ptr<engine::Enumerator> LoadResourcesAction();
    static const std::list<LoadablePtr>& Loadables();
    static void ClearLoadables();

    // Forgets the running transition, the offers, the previous and the suspended scene, the
    // preload queue and the events' handlers (between tests). The marked offer classes stay: the
    // modules mark them once, when they register.
    static void Reset();
    // The preload routine.
    class LoadResources;

private:
    static void RemoveOffersWhere(bool (*match)(const ISceneOffer*));
    static void ResetOffers();
};

// Marks an offer class: the switcher creates one instance of every marked class the first time
// it needs the offers. Modules mark their offers when they register; a class marked with its
// qualified name ("RateMePlugin.RateMeOffer") can also be made by that name.
class InitializeSceneOfferAttribute {
public:
    using Factory = std::function<std::shared_ptr<ISceneOffer>()>;
    template <class T>
    static void Mark(const std::string& qualified_name = {}) {
        Add(typeid(T), [] { return std::shared_ptr<ISceneOffer>(std::make_shared<T>()); }, qualified_name);
    }
    static void Add(std::type_index type, Factory factory, const std::string& qualified_name = {});
    static std::vector<Factory> Marked();
    // A new instance of the class marked with that name; null when none is.
    static std::shared_ptr<ISceneOffer> CreateByName(const std::string& qualified_name);
};

}  // namespace QLM
