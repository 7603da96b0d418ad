/*
 * Decides for each transition whether an offer may divert it to its own scene. TryShow is the
 * entry: leaving the offer's scene leads to OnClose, which restarts the interval, while other
 * transitions must pass the same-scene, delay and CanBeShown checks before OnShow changes the
 * running target through SceneLoaderBase. IsEmpty is the configuration check made before listing,
 * so an offer with unusable scenes does not get as far as TryShow.
 */
#include "framework/scenes/scene_offer_base.h"

#include <typeinfo>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "framework/scenes/scene_loader_base.h"

namespace QLM {

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
    const std::string own = OfferScene();
    if (target_scene == own) {
        SceneLoaderBase::LogMessage("You can't call transition to " + own +
                                        "! You must configure offer handler in CustomSettings scripts.",
                                    true);
        return OfferReply::Skipped;
    }
    if (current_scene == own) return OnClose();
    // The checks stop at the first failure, so an overridden CanBeShown is asked only after the
    // delay has passed.
    if ((allowOnSameScene || current_scene != target_scene) && IsDelayShowPassed(current_scene) && CanBeShown(current_scene))
        return OnShow(current_scene);
    return OfferReply::Skipped;
}

bool SceneOfferBase::IsEmpty() { return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene()); }

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
    if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable) return false;
    auto scenes = ScenesList();
    // An absent list counts as no match, the same as a scene that is not in it.
    return scenes && scenes->count(current_scene) > 0;
}

float SceneOfferBase::Interval(const std::string& /*current_scene*/) { return default_interval; }

OfferReply SceneOfferBase::OnShow(const std::string& /*current_scene*/) {
    SceneLoaderBase::SetTargetScene(OfferScene());
    return OfferReply::ShownNoAds;
}

OfferReply SceneOfferBase::OnClose() {
    // The interval is measured from leaving the offer's scene, not from showing it.
    last_show_time = engine::Time::GetTime();
    return OfferReply::Skipped;
}

std::string SceneOfferBase::target_scene() const { return SceneLoaderBase::GetTargetSceneName(); }

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) {
    // Strictly greater: closed at 300 with an interval of 120, the offer is still held back at 420
    // and free just after. The initial lowest float stays hugely negative after the addition, so
    // the first show has no wait.
    return engine::Time::GetTime() > last_show_time + Interval(current_scene);
}

bool SceneOfferBase::IsInvalidScenesList(const std::optional<std::set<std::string>>& list) { return !list || list->empty(); }

bool SceneOfferBase::IsInvalidOfferScene(const std::string& name) {
    // The name is tested first, so the build lookup and its error message are reached only for a
    // real scene name.
    return name.empty() || name == SceneLoaderBase::none_scene || !SceneExistInBuild(name);
}

bool SceneOfferBase::SceneExistInBuild(const std::string& name) {
    if (engine::SceneManager::CanLoad(name)) return true;
    if (engine::Application::IsDevelopmentBuild())
        engine::Debug::LogError(engine::ShortTypeName(typeid(*this)) + ": scene " + name +
                                " in build not found and offer logic is disabled.");
    return false;
}

}  // namespace QLM
