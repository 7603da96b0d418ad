#pragma once
// The game's side of the switcher: scenes named by `Scenes`, the current scene as a member, the
// simulated transition with an interstitial, the banner override and the scene-loaded event.
#include <optional>

#include "engine/platform/ads_sdk.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/scenes.h"
#include "framework/services/safe_event.h"

namespace QLM {

class SceneLoader : public SceneLoaderBase {
public:
    using OnSceneLoadedDelegate = engine::Action<Scenes, Scenes>;

    using SceneLoaderBase::SwitchToScene;
    static Handler SwitchToScene(Scenes target, float fade_duration = -1);
    static Handler SwitchToScene(Scenes target, float fade_duration, engine::LoadSceneMode mode);
    static Handler SwitchToScene(Scenes target, TransitionMethod method, float fade_duration, engine::LoadSceneMode mode);

    // The active scene as a member; None for "InitScene" and every other name.
    static Scenes GetCurrentScene();
    // With `show_ads`, an interstitial is shown while the screen is dark.
    static Handler SimulateTransition(const Callback& screen_obscured, bool show_ads, float fade_duration = -1);
    // The small banner's next show, when a banner lifecycle exists.
    static void OverrideBannerSettings(std::optional<bool> visible, engine::BannerPosition position);

    // Raised with the old and the new scene whenever the engine's active scene changes; each
    // subscriber in its own guard. The engine is watched only while somebody subscribes.
    struct SceneLoadedEvent {
        const SceneLoadedEvent& operator+=(const OnSceneLoadedDelegate& handler) const;
        const SceneLoadedEvent& operator-=(const OnSceneLoadedDelegate& handler) const;
    };
    static constexpr SceneLoadedEvent OnSceneLoaded{};

    // The switcher's reset, and the scene-loaded event without subscribers (between tests).
    static void Reset();
};

}  // namespace QLM
