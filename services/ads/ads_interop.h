#pragma once
// The ad state that modules outside the ads layer read, write or watch without depending on the
// ads manager: the enabled ad types (persisted), the fullscreen-ad-visible flag and the ad-sound
// mute flag, each with a change event. Main thread only.
//
// First use sets the mask from the preferences (Everything on a fresh install) and links the
// ordered views, which hide every view while a fullscreen ad is up.
#include "services/ads/ad_type_flags.h"
#include "framework/services/event_property.h"
#include "framework/services/safe_event.h"

namespace QLM {

class AdsInterop {
    static SafeEvent<AdTypeFlags>& EnabledAdsChanged();
    static SafeEvent<bool>& MuteSoundsChanged();
    static SafeEvent<bool>& FullscreenAdVisibilityChanged();
    static void EnsureInit();

public:
    static constexpr const char* kEnabledAdsKey = "typesadsavailable";
    // Legacy: nonzero meant only the minimum types; deleted by every mask write.
    static constexpr const char* kLegacyDisabledKey = "AdmobDisabled";

    // Merges the persisted mask with what the SDK build allows; the result is
    // minimum | (candidate & supported).
    static AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds);

    static AdTypeFlags EnabledAds();
    // Stores minimum | (value & supported); a change is persisted (saved on the next frame) and announced.
    static void SetEnabledAds(AdTypeFlags value);
    static AdTypeFlags SupportedAds();
    static AdTypeFlags MinimumAds();

    static bool IsFullscreenAdVisible();
    // Every write is announced, also one that does not change the value.
    static void SetFullscreenAdVisible(bool visible);
    // Announced only when the value changes.
    static void SetMuteSounds(bool mute);
    static bool MuteSounds();

    // The Interstitial bit is set and the application runs on Android or iOS.
    static bool AllowAdditionalAd();

    // Forgets the mask, the flags and the subscribers; the next use starts again (tests).
    static void Reset();

    static constexpr EventProperty<AdTypeFlags> OnEnabledAdsChanged{&EnabledAdsChanged, &EnsureInit};
    static constexpr EventProperty<bool> OnMuteSoundsChanged{&MuteSoundsChanged, &EnsureInit};
    static constexpr EventProperty<bool> OnFullscreenAdVisibilityChanged{&FullscreenAdVisibilityChanged, &EnsureInit};
};

}  // namespace QLM
