/*
 * Turns a click into coins through one of two ad paths. The rewarded path pays in its success
 * callback; the interstitial path hands paying and showing to a simulated transition as two
 * separate callbacks.
 */
#include "services/ads/reward_button.h"

#include "framework/scenes/scene_loader_base.h"
#include "game/data/data_base.h"
#include "services/ads/ads_manager.h"
#include "services/ads/manager_google.h"

namespace QLM {

void RewardButton::Click(engine::PointerEventData& /*eventData*/) {
    // Readiness alone does not end the click: a refused show falls through to the interstitial.
    if (AdsManager::IsRewardedReady() &&
        AdsManager::TryShowRewardedVideoAd(Callback(this, &RewardButton::RewardedSucceeded), Callback(), false, true))
        return;
    if (AdsManager::IsInterstitialReady())
        SceneLoaderBase::SimulateTransition(Callback(this, &RewardButton::AddMoney), Callback(this, &RewardButton::ShowInter), -1);
}

void RewardButton::RewardedSucceeded() {
    AddMoney();
    AdsManager::ResetLastInterstitialTime();
}

void RewardButton::AddMoney() { game::DataBase::GetInstance()->MoneyTransaction(kReward); }

void RewardButton::ShowInter() { ManagerGoogle::ShowInterstitial(false, true); }

}  // namespace QLM
