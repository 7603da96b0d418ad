/*
 * Keeps the ad state in one function-local State and reports changes through three events. The
 * public readers and writers go through EnsureInit, which makes a first merge of the mask and ties
 * the ordered views to the fullscreen flag. Later changes of a mask that is not None pass through
 * SetEnabledAds, which clips the value, stores it and then announces it.
 */
#include "services/ads/ads_interop.h"

#include "engine/data/prefs.h"
#include "engine/platform/application.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/ordered_views_manager.h"

namespace QLM {

namespace {

struct State {
    bool initialized = false;
    AdTypeFlags enabledAdsFlags = AdTypeFlags::None;
    AdTypeFlags supportedAds = AdTypeFlags::None;
    AdTypeFlags minimumAds = AdTypeFlags::None;
    bool muteSoundsField = false;
    bool fullscreenAdVisibleField = false;
};

State& S() {
    static State state;
    return state;
}

// The ordered views live in the framework below this layer, so the link is made from here.
void HideOrderedViewsWhileAdShows(bool adVisible) { OrderedViewsManager::SetVisibility(!adVisible); }

}  // namespace

SafeEvent<AdTypeFlags>& AdsInterop::EnabledAdsChanged() {
    static SafeEvent<AdTypeFlags> event;
    return event;
}

SafeEvent<bool>& AdsInterop::MuteSoundsChanged() {
    static SafeEvent<bool> event;
    return event;
}

SafeEvent<bool>& AdsInterop::FullscreenAdVisibilityChanged() {
    static SafeEvent<bool> event;
    return event;
}

void AdsInterop::EnsureInit() {
    auto& s = S();
    if (s.initialized) return;
    // Set before the merge, because InitAndGetAd calls EnsureInit again and would otherwise
    // recurse without end.
    s.initialized = true;
    InitAndGetAd(AdTypeFlags::Everything, AdTypeFlags::None);
    FullscreenAdVisibilityChanged() += engine::Action<bool>(&HideOrderedViewsWhileAdShows);
    // Brings the views in line with the present flag, as the handler hears only later changes.
    HideOrderedViewsWhileAdShows(s.fullscreenAdVisibleField);
}

void AdsInterop::Reset() {
    // The flag and the subscribers go together, so the next EnsureInit adds the views handler
    // once, not twice.
    S() = State{};
    EnabledAdsChanged().Clear();
    MuteSoundsChanged().Clear();
    FullscreenAdVisibilityChanged().Clear();
}

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supported, AdTypeFlags minimum) {
    EnsureInit();
    auto& s = S();
    // Both limits are stored before the merge, since SetEnabledAds clips with them.
    s.supportedAds = supported;
    s.minimumAds = minimum;
    AdTypeFlags candidate = s.enabledAdsFlags != AdTypeFlags::None ? s.enabledAdsFlags : supported;
    // A stored mask wins over the legacy key. Stored 15 with supported 6 and minimum 1 gives 1 |
    // (15 & 6) = 7.
    if (engine::Prefs::HasKey(kEnabledAdsKey))
        candidate = static_cast<AdTypeFlags>(engine::Prefs::GetInt(kEnabledAdsKey, static_cast<int>(supported)));
    else if (engine::Prefs::GetInt(kLegacyDisabledKey, 0) != 0)
        candidate = minimum;
    AdTypeFlags result = minimum | (candidate & supported);
    if (s.enabledAdsFlags != AdTypeFlags::None)
        SetEnabledAds(result);
    else
        s.enabledAdsFlags = result;  // the first merge: neither persisted nor announced
    return result;
}

AdTypeFlags AdsInterop::EnabledAds() {
    EnsureInit();
    return S().enabledAdsFlags;
}

void AdsInterop::SetEnabledAds(AdTypeFlags value) {
    EnsureInit();
    auto& s = S();
    AdTypeFlags v = s.minimumAds | (value & s.supportedAds);
    // An unchanged mask writes no preference and raises no event.
    if (v == s.enabledAdsFlags) return;
    engine::Prefs::SetInt(kEnabledAdsKey, static_cast<int>(v));
    engine::Prefs::DeleteKey(kLegacyDisabledKey);
    NextFrameCall::SavePrefs();
    // Stored before the event, so a handler that calls EnabledAds reads the new mask.
    s.enabledAdsFlags = v;
    EnabledAdsChanged().Invoke(v);
}

AdTypeFlags AdsInterop::SupportedAds() {
    EnsureInit();
    return S().supportedAds;
}

AdTypeFlags AdsInterop::MinimumAds() {
    EnsureInit();
    return S().minimumAds;
}

bool AdsInterop::IsFullscreenAdVisible() {
    EnsureInit();
    return S().fullscreenAdVisibleField;
}

void AdsInterop::SetFullscreenAdVisible(bool visible) {
    EnsureInit();
    S().fullscreenAdVisibleField = visible;
    FullscreenAdVisibilityChanged().Invoke(visible);
}

void AdsInterop::SetMuteSounds(bool mute) {
    EnsureInit();
    auto& s = S();
    if (mute == s.muteSoundsField) return;
    s.muteSoundsField = mute;
    MuteSoundsChanged().Invoke(mute);
}

bool AdsInterop::MuteSounds() {
    EnsureInit();
    return S().muteSoundsField;
}

bool AdsInterop::AllowAdditionalAd() {
    return HasFlag(EnabledAds(), AdTypeFlags::Interstitial) && engine::Application::IsMobilePlatform();
}

}  // namespace QLM
