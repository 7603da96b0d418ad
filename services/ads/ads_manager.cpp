#include "services/ads/ads_manager.h"

#include "engine/core/debug.h"
#include "framework/services/next_frame_call.h"
#include "services/ads/ads_interop.h"

namespace QLM {

namespace {

constexpr const char* kAlreadyVisible = "Show error: Fullscreen Ad already visible";
constexpr const char* kNotReady = "AdsManager: Show error: no mediation manager, the ad is not ready";

void InterstitialClosed() { AdsInterop::SetFullscreenAdVisible(false); }

}  // namespace

bool AdsManager::Show(AdTypeFlags /*type*/) {
    if (AdsInterop::IsFullscreenAdVisible()) {
        engine::Debug::LogWarning(kAlreadyVisible);
        return false;
    }
    engine::Debug::LogWarning(kNotReady);
    return false;
}

void AdsManager::ShowInterstitial() {
    if (AdsInterop::IsFullscreenAdVisible()) {
        engine::Debug::LogWarning(kAlreadyVisible);
        return;
    }
    if (!Show(AdTypeFlags::Interstitial)) NextFrameCall::Add(NextFrameCall::Callback(&InterstitialClosed));
}

}  // namespace QLM
