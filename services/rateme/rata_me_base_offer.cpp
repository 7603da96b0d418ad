/*
 * Connects the scene loader's offers to the rate-me module. OnShow listens for the close before
 * opening the dialogue as scene content; the close callback later resumes the suspended scene
 * change.
 */
#include "services/rateme/rata_me_base_offer.h"

#include "engine/platform/application.h"
#include "framework/scenes/scene_loader_base.h"
#include "services/rateme/rate_me_module.h"

namespace RateMePlugin {

bool RataMeBaseOffer::IsEmpty() {
    if (!engine::Application::IsMobilePlatform() && !engine::Application::IsEditor()) return true;
    return SceneOfferBase::IsEmpty();
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
    // The module is asked last, so an earlier refusal does not trigger its set-up.
    return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, target_scene()) &&
           IsCanBeShown(current_scene) && RateMeModule::IsValidEvaluation();
}

QLM::OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
    RateMeModule::OnCloseDialogue += engine::Action<bool>(this, &RataMeBaseOffer::OnCloseDialog);
    RateMeModule::ShowDialogue(true, true, true);
    OnShowDialog(current_scene, target_scene());
    return SceneOfferBase::OnShow(current_scene);
}

void RataMeBaseOffer::OnCloseDialog(bool /*positive*/) {
    // Removed before switching: a close after a positive star raises the event twice, and the
    // second must not switch again.
    RateMeModule::OnCloseDialogue -= engine::Action<bool>(this, &RataMeBaseOffer::OnCloseDialog);
    QLM::SceneLoaderBase::SwitchToScene(QLM::SceneLoaderBase::GetSuspendedSceneName());
}

}  // namespace RateMePlugin
