/*
 * Puts `Scenes` members in front of the string-based switcher: targets go out as enum names, and
 * scene names come back as members with None as the fallback. Ad and banner requests go through
 * SceneLinks and are left out when no link is installed. The scene-loaded event shares one engine
 * listener among all its handlers, added with the first subscription and removed with the last.
 */
#include "framework/scenes/scene_loader.h"

#include "engine/core/scene.h"
#include "engine/data/enum_info.h"
#include "framework/scenes/scene_links.h"
#include "framework/services/utils.h"

namespace QLM {

namespace {

struct SceneLoaded {
    SafeEvent<Scenes, Scenes> onSceneLoaded;
    // Id of the engine listener; 0 means the engine is not being watched.
    int engine_hook = 0;
};

SceneLoaded& L() {
    static SceneLoaded state;
    return state;
}

Scenes SceneOf(const engine::Scene* scene) { return Utils::ToEnum(scene ? scene->Name() : std::string(), Scenes::None); }

void SceneLoadedReady(engine::Scene* last, engine::Scene* next) {
    if (L().onSceneLoaded) L().onSceneLoaded.Invoke(SceneOf(last), SceneOf(next));
}

}  // namespace

void SceneLoader::Reset() {
    SceneLoaderBase::Reset();
    auto& l = L();
    l.onSceneLoaded.Clear();
    if (l.engine_hook) engine::SceneManager::RemoveListener(l.engine_hook);
    l.engine_hook = 0;
}

SceneLoader::Handler SceneLoader::SwitchToScene(Scenes target, float fade_duration) {
    return SceneLoaderBase::SwitchToScene(engine::EnumName(target), fade_duration);
}

SceneLoader::Handler SceneLoader::SwitchToScene(Scenes target, float fade_duration, engine::LoadSceneMode mode) {
    return SceneLoaderBase::SwitchToScene(engine::EnumName(target), fade_duration, mode);
}

SceneLoader::Handler SceneLoader::SwitchToScene(Scenes target, TransitionMethod method, float fade_duration,
                                                engine::LoadSceneMode mode) {
    return SceneLoaderBase::SwitchToScene(engine::EnumName(target), method, fade_duration, mode);
}

Scenes SceneLoader::GetCurrentScene() { return Utils::ToEnum(GetCurrentSceneName(), Scenes::None); }

SceneLoader::Handler SceneLoader::SimulateTransition(const Callback& screen_obscured, bool show_ads, float fade_duration) {
    Callback ad;
    // Without a linked interstitial the callback stays empty, and the transition is still
    // requested.
    if (show_ads && SceneLinks::showInterstitial) ad = Callback([] { SceneLinks::showInterstitial(); });
    return SceneLoaderBase::SimulateTransition(screen_obscured, ad, fade_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, engine::BannerPosition position) {
    if (SceneLinks::overrideBannerSettings) SceneLinks::overrideBannerSettings(visible, position);
}

const SceneLoader::SceneLoadedEvent& SceneLoader::SceneLoadedEvent::operator+=(const OnSceneLoadedDelegate& handler) const {
    auto& l = L();
    // Hooks only once: a second listener would raise the event twice for one scene change.
    if (!l.engine_hook) l.engine_hook = engine::SceneManager::AddActiveSceneChanged(&SceneLoadedReady);
    l.onSceneLoaded += handler;
    return *this;
}

const SceneLoader::SceneLoadedEvent& SceneLoader::SceneLoadedEvent::operator-=(const OnSceneLoadedDelegate& handler) const {
    auto& l = L();
    l.onSceneLoaded -= handler;
    // With two handlers, removing the first keeps the engine listener; removing the second
    // releases it, and the zeroed id lets a later += hook again.
    if (!l.onSceneLoaded && l.engine_hook) {
        engine::SceneManager::RemoveListener(l.engine_hook);
        l.engine_hook = 0;
    }
    return *this;
}

}  // namespace QLM
