#include "services/ads/pause_scene_loading_to_consent.h"

#include "framework/services/utils.h"
#include "services/ads/ads_manager.h"

namespace QLM {

namespace {
// The loadable is kept alive by the switcher's queue while the wait runs.
engine::Routine WaitForConsent(const PauseSceneLoadingToConsent* loadable) {
    auto done = engine::Until([loadable] { return loadable->isDone(); });
    co_await done;
}
}  // namespace

std::shared_ptr<engine::Enumerator> PauseSceneLoadingToConsent::GetEnumerator() {
    return std::make_shared<engine::Routine>(WaitForConsent(this));
}

void PauseSceneLoadingToConsent::OnConsent() {
    done_ = true;
    Utils::TryCall("Init Ads Manager", [] { AdsManager::CreateManager(); });
}

}  // namespace QLM
