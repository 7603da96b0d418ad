#pragma once
// One initialised manager of the simulated ads SDK (see ads_sdk.h): it loads its ads, shows and
// hides them, and reports through its events, which the SDK's frame step delivers.
#include <array>
#include <memory>
#include <string>

#include "engine/platform/ads_sdk.h"

namespace engine {

class MediationManager : public std::enable_shared_from_this<MediationManager> {
public:
    MediationManager(std::string id, AdFlags enabled, bool test_mode,
                     std::vector<std::pair<std::string, std::string>> extras);

    const std::string& managerID() const { return id_; }
    bool isTestMode() const { return test_mode_; }
    const std::vector<std::pair<std::string, std::string>>& mediationExtras() const { return extras_; }

    // ---- ads ----
    // Loaded and enabled; an interstitial also outside the interval.
    bool IsReadyAd(AdKind kind) const;
    // A banner shows once loaded (and stays); a fullscreen ad shows when ready, else it fails.
    // Either way the outcome arrives as an event.
    void ShowAd(AdKind kind);
    void HideBanner();
    // A disabled kind is never ready; disabling the banner hides it.
    void SetEnableAd(AdKind kind, bool enabled);
    bool IsEnabledAd(AdKind kind) const;
    // The network that served the kind last; empty before.
    std::string GetLastActiveMediation(AdKind kind) const;
    // Opens the mediation debugger (logged); false when it cannot.
    bool TryOpenDebugger();
    // Calls the operation of that name when the manager offers one without arguments (an SDK of
    // another version may lack it): true when it was called. Only "TryOpenDebugger" is offered.
    bool CallOperation(const std::string& name);

    // ---- the banner ----
    BannerPosition bannerPosition() const { return banner_position_; }
    // Undefined keeps the current position.
    void SetBannerPosition(BannerPosition position);
    BannerSize bannerSize() const { return banner_size_; }
    // A value outside BannerSize is refused with a warning.
    void SetBannerSize(BannerSize size);
    int GetBannerWidthPx() const;
    int GetBannerHeightPx() const;
    bool IsBannerVisible() const { return banner_visible_; }

    // ---- the last page ----
    void SetLastPageAdContent(const LastPageAdContent& content) { last_page_ = content; }
    const LastPageAdContent& lastPageAdContent() const { return last_page_; }

    // ---- events ----
    SdkEvent<> OnBannerShown, OnBannerHidden, OnBannerClicked;
    SdkEvent<std::string> OnBannerFailedToShow;
    SdkEvent<> OnInterstitialShown, OnInterstitialClicked, OnInterstitialClosed;
    SdkEvent<std::string> OnInterstitialFailedToShow;
    SdkEvent<> OnRewardedShown, OnRewardedClicked, OnRewardedCompleted, OnRewardedClosed;
    SdkEvent<std::string> OnRewardedFailedToShow;
    SdkEvent<AdKind> OnLoadedAd;
    SdkEvent<AdKind, std::string> OnFailedToLoadAd;

private:
    friend class AdsSdk;
    static constexpr int kKinds = 3;  // banner, interstitial, rewarded

    struct Slot {
        bool enabled = false;
        bool loaded = false;
        bool loading = false;
        float load_left = 0;
        int fill_left = -1;  // -1: no end
        std::string last_network;
    };

    Slot* SlotOf(AdKind kind);
    const Slot* SlotOf(AdKind kind) const;
    // Starts loading the kind's next ad, or reports that no more come.
    void StartLoading(AdKind kind);
    // The shown ad is used up; the next one loads.
    void Consume(AdKind kind);
    void ShowFullscreen(AdKind kind);
    void UpdateBanner();
    void FailShow(AdKind kind, const std::string& error);
    // Called by the SDK's frame step.
    void Step(float unscaled_delta);
    // The fullscreen ad of this manager left the screen.
    void FullscreenClosed(AdKind kind);

    std::string id_;
    bool test_mode_;
    std::vector<std::pair<std::string, std::string>> extras_;
    std::array<Slot, kKinds> slots_;
    BannerPosition banner_position_ = BannerPosition::BottomCenter;
    BannerSize banner_size_ = BannerSize::Banner;
    bool banner_wanted_ = false;
    bool banner_visible_ = false;
    LastPageAdContent last_page_;
};

}  // namespace engine
