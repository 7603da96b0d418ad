/*
 * Simulates one ad manager, with a slot of state for each of three ad kinds. A slot goes from
 * loading to loaded as Step counts its timer down; showing a fullscreen ad uses up the loaded one
 * and asks for the next, while a banner stays loaded and UpdateBanner decides whether it is
 * visible. Outcomes are queued rather than raised at once, and each queued call holds a weak
 * pointer, so a manager destroyed before delivery is skipped. The manager must therefore be owned
 * by a shared_ptr.
 */
#include "engine/platform/mediation_manager.h"

#include "engine/core/debug.h"
#include "engine/platform/ads_sdk_state.h"
#include "engine/platform/screen.h"

namespace engine {

using ads_sdk::KindOf;
using ads_sdk::Queue;

namespace {
constexpr const char* kNoFill = "No Fill";
}  // namespace

MediationManager::MediationManager(std::string id, AdFlags enabled, bool test_mode,
                                   std::vector<std::pair<std::string, std::string>> extras)
    : id_(std::move(id)), test_mode_(test_mode), extras_(std::move(extras)) {
    for (int i = 0; i < kKinds; ++i) {
        AdKind kind = static_cast<AdKind>(i);
        Slot& slot = slots_[static_cast<size_t>(i)];
        slot.fill_left = KindOf(kind).fill;
        slot.enabled = (enabled & FlagOf(kind)) == FlagOf(kind);
        if (slot.enabled) StartLoading(kind);
    }
}

// The kind's number is the slot index. A kind outside 0 to 2 gives null, which a caller must check
// unless it already knows the kind has a slot.
MediationManager::Slot* MediationManager::SlotOf(AdKind kind) {
    int i = static_cast<int>(kind);
    return i >= 0 && i < kKinds ? &slots_[static_cast<size_t>(i)] : nullptr;
}

const MediationManager::Slot* MediationManager::SlotOf(AdKind kind) const {
    return const_cast<MediationManager*>(this)->SlotOf(kind);
}

// ---- ads ----

bool MediationManager::IsReadyAd(AdKind kind) const {
    const Slot* slot = SlotOf(kind);
    if (!slot || !slot->enabled || !slot->loaded) return false;
    return kind != AdKind::Interstitial || ads_sdk::IntervalPassed();
}

void MediationManager::ShowAd(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            // The wish is kept even when a failure is reported, so the banner appears by itself
            // once it is enabled and loaded.
            banner_wanted_ = true;
            if (!slots_[0].enabled) FailShow(kind, "Banner is disabled");
            else if (!KindOf(kind).ready) FailShow(kind, kNoFill);
            UpdateBanner();
            break;
        case AdKind::Interstitial:
        case AdKind::Rewarded: ShowFullscreen(kind); break;
        default: ads_sdk::Warn("ShowAd: " + EnumName(kind) + " ads are not served"); break;
    }
}

void MediationManager::HideBanner() {
    banner_wanted_ = false;
    UpdateBanner();
}

void MediationManager::SetEnableAd(AdKind kind, bool enabled) {
    Slot* slot = SlotOf(kind);
    if (!slot || slot->enabled == enabled) return;
    slot->enabled = enabled;
    // Disabling neither drops a loaded ad nor resets a running load: Step just skips the slot, and
    // enabling goes on from the time left. Only a slot with neither starts afresh.
    if (enabled && !slot->loaded && !slot->loading) StartLoading(kind);
    if (kind == AdKind::Banner) UpdateBanner();
}

bool MediationManager::IsEnabledAd(AdKind kind) const {
    const Slot* slot = SlotOf(kind);
    return slot && slot->enabled;
}

std::string MediationManager::GetLastActiveMediation(AdKind kind) const {
    const Slot* slot = SlotOf(kind);
    return slot ? slot->last_network : std::string();
}

bool MediationManager::TryOpenDebugger() {
    Debug::Log(std::string(AdsSdk::kLogTag) + "mediation debugger opened for " + id_);
    return true;
}

bool MediationManager::CallOperation(const std::string& name) {
    if (name != "TryOpenDebugger") return false;
    TryOpenDebugger();
    return true;
}

void MediationManager::StartLoading(AdKind kind) {
    Slot& slot = *SlotOf(kind);
    slot.loading = false;
    // Only a count of 0 ends the supply, as -1 is endless. The slot is then left idle; switching
    // the kind off and on through SetEnableAd asks again.
    if (!KindOf(kind).ready || slot.fill_left == 0) {
        std::weak_ptr<MediationManager> self = weak_from_this();
        Queue([self, kind] {
            if (auto m = self.lock()) m->OnFailedToLoadAd.Invoke(kind, kNoFill);
        });
        return;
    }
    slot.loading = true;
    slot.load_left = KindOf(kind).load_seconds;
}

void MediationManager::Consume(AdKind kind) {
    Slot& slot = *SlotOf(kind);
    slot.loaded = false;
    slot.last_network = AdsSdk::kNetworkName;
    // Counted on use, not on load: a fill of 2 loads one ad, falls to 1 at the first show and
    // loads another, then falls to 0 and StartLoading reports no fill.
    if (slot.fill_left > 0) --slot.fill_left;
    StartLoading(kind);
}

void MediationManager::FailShow(AdKind kind, const std::string& error) {
    ads_sdk::Log("show " + EnumName(kind) + " failed: " + error);
    std::weak_ptr<MediationManager> self = weak_from_this();
    Queue([self, kind, error] {
        auto m = self.lock();
        if (!m) return;
        if (kind == AdKind::Banner) m->OnBannerFailedToShow.Invoke(error);
        if (kind == AdKind::Interstitial) m->OnInterstitialFailedToShow.Invoke(error);
        if (kind == AdKind::Rewarded) m->OnRewardedFailedToShow.Invoke(error);
    });
}

void MediationManager::ShowFullscreen(AdKind kind) {
    ads_sdk::State& s = ads_sdk::S();
    const Slot& slot = *SlotOf(kind);
    // The first failed test picks the message, and none of these four refusals costs the loaded
    // ad.
    if (AdsSdk::FullscreenKind() != AdKind::None) return FailShow(kind, "Another fullscreen ad is showing");
    if (!slot.enabled) return FailShow(kind, EnumName(kind) + " is disabled");
    if (!slot.loaded) return FailShow(kind, "Ad not ready");
    if (kind == AdKind::Interstitial && !ads_sdk::IntervalPassed()) return FailShow(kind, "Interstitial interval not passed");
    Consume(kind);
    // Tested after Consume, so a simulated failure uses up an ad just as a successful show does.
    if (KindOf(kind).fail_show) return FailShow(kind, "Simulated show failure");

    // Recorded before the view is called, so code run from within its ShowFullscreen already finds
    // this ad as the current one.
    s.fullscreen = {weak_from_this(), kind, 0, false};
    ads_sdk::Log("show " + EnumName(kind) + " of " + id_);
    std::weak_ptr<MediationManager> self = weak_from_this();
    Queue([self, kind] {
        auto m = self.lock();
        if (!m) return;
        if (kind == AdKind::Interstitial) m->OnInterstitialShown.Invoke();
        else m->OnRewardedShown.Invoke();
    });
    if (s.view) s.view->ShowFullscreen(kind, id_, s.mute_ad_sounds);
}

void MediationManager::FullscreenClosed(AdKind kind) {
    ads_sdk::Log("closed " + EnumName(kind) + " of " + id_);
    // The interval is restarted here on closing, not on showing, and a rewarded ad leaves it
    // alone.
    if (kind == AdKind::Interstitial) AdsSdk::RestartInterstitialInterval();
    std::weak_ptr<MediationManager> self = weak_from_this();
    Queue([self, kind] {
        auto m = self.lock();
        if (!m) return;
        if (kind == AdKind::Interstitial) m->OnInterstitialClosed.Invoke();
        else m->OnRewardedClosed.Invoke();
    });
}

void MediationManager::Step(float unscaled_delta) {
    for (int i = 0; i < kKinds; ++i) {
        Slot& slot = slots_[static_cast<size_t>(i)];
        if (!slot.enabled || !slot.loading) continue;
        // With 1 second to load and steps of 0.5, the second step reaches 0 and finishes the load.
        // A load time of 0 still waits for the next step.
        slot.load_left -= unscaled_delta;
        if (slot.load_left > 0) continue;
        slot.loading = false;
        slot.loaded = true;
        AdKind kind = static_cast<AdKind>(i);
        std::weak_ptr<MediationManager> self = weak_from_this();
        Queue([self, kind] {
            if (auto m = self.lock()) m->OnLoadedAd.Invoke(kind);
        });
        // The slot must be marked loaded by now: this is where a banner asked for earlier becomes
        // visible.
        if (kind == AdKind::Banner) UpdateBanner();
    }
}

// ---- the banner ----

void MediationManager::UpdateBanner() {
    ads_sdk::State& s = ads_sdk::S();
    const Slot& slot = slots_[0];
    bool visible = banner_wanted_ && slot.enabled && slot.loaded;
    if (visible == banner_visible_) {
        // No change in visibility, so no event; the view is still told again, which is how a new
        // position or size reaches a banner already on screen.
        if (visible && s.view) s.view->ShowBanner(banner_position_, {float(GetBannerWidthPx()), float(GetBannerHeightPx())});
        return;
    }
    banner_visible_ = visible;
    if (visible) slots_[0].last_network = AdsSdk::kNetworkName;
    if (s.view) {
        if (visible) s.view->ShowBanner(banner_position_, {float(GetBannerWidthPx()), float(GetBannerHeightPx())});
        else s.view->HideBanner();
    }
    std::weak_ptr<MediationManager> self = weak_from_this();
    // The flag is captured by value, so the event tells of this change even if the banner changes
    // again before delivery.
    Queue([self, visible] {
        auto m = self.lock();
        if (!m) return;
        if (visible) m->OnBannerShown.Invoke();
        else m->OnBannerHidden.Invoke();
    });
}

void MediationManager::SetBannerPosition(BannerPosition position) {
    if (position == BannerPosition::Undefined) return;
    // An enum can hold a number that none of its members has, so the value is checked before it is
    // stored and handed to the view.
    if (!EnumIsDefined<BannerPosition>(static_cast<long long>(position))) {
        ads_sdk::Warn("banner position " + EnumName(position) + " is not a BannerPosition; the banner stays " +
                      EnumName(banner_position_));
        return;
    }
    banner_position_ = position;
    UpdateBanner();
}

void MediationManager::SetBannerSize(BannerSize size) {
    if (!EnumIsDefined<BannerSize>(static_cast<long long>(size))) {
        ads_sdk::Warn("banner size " + EnumName(size) + " is not a BannerSize; the banner stays " + EnumName(banner_size_));
        return;
    }
    banner_size_ = size;
    UpdateBanner();
}

// Adaptive and smart banners span the screen but take their height from the config: on a screen
// 1080 wide they are 1080 by banner_px.y.
int MediationManager::GetBannerWidthPx() const {
    switch (banner_size_) {
        case BannerSize::AdaptiveBanner:
        case BannerSize::SmartBanner: return Screen::Width();
        case BannerSize::Leaderboard: return 728;
        case BannerSize::MediumRectangle: return 300;
        default: return static_cast<int>(ads_sdk::S().config.banner_px.x);
    }
}

int MediationManager::GetBannerHeightPx() const {
    switch (banner_size_) {
        case BannerSize::Leaderboard: return 90;
        case BannerSize::MediumRectangle: return 250;
        default: return static_cast<int>(ads_sdk::S().config.banner_px.y);
    }
}

}  // namespace engine
