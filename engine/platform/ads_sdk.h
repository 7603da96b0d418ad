#pragma once
// The ads mediation SDK the game's ads layer talks to, simulated on the machine: no ad and no
// request ever leaves it. What it serves comes from the text resource "AdsSimulator" (JSON, read
// at first use); a missing file gives the defaults below, a damaged one is logged and gives them too.
//
//   {"manager_ids": ["sim-main"],            one id per manager; a second one is the promo manager
//    "allowed_types": ["Banner", "Interstitial", "Rewarded"],   or the flags as a number
//    "test_mode": false, "debug_mode": false,
//    "init_throws": false,                   every initialisation throws
//    "banner_px": [320, 50],                 the Banner size; the others are their standard sizes
//    "interstitial_interval": 60,            unscaled seconds after a restart without interstitials
//    "auto_close_seconds": 2,                an interstitial closes itself (no player); 0 = never
//    "rewarded_watch_seconds": 1,            watched this long, a rewarded ad completes
//    "ads": {"Interstitial": {"ready": true,        the kind loads at all
//                             "fill": -1,           ads it serves per run; -1 = no end
//                             "load_seconds": 1,    unscaled seconds to load each one
//                             "fail_show": false},  every show fails
//            "Banner": {...}, "Rewarded": {...}}}
//
// Events are queued and delivered from the SDK's frame step on the main thread, never from inside
// the call that caused them. A shown fullscreen ad is on screen (through the view) until closed:
// by the player's Close, or, where no player closes ads (headless runs), an interstitial after
// `auto_close_seconds` and a rewarded ad right after its watch time. A rewarded ad completes once
// watched for its watch time; closed earlier it only closes. One fullscreen ad at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/data/enum_info.h"

namespace engine {

// The SDK's numbering; the game's ads layer uses these values as they are.
enum class AdKind { Banner = 0, Interstitial = 1, Rewarded = 2, Native = 3, None = 4 };
enum class AdFlags : std::int32_t { None = 0, Banner = 1, Interstitial = 2, Rewarded = 4, Native = 8, Everything = 15 };
enum class BannerPosition { TopCenter = 0, TopLeft = 1, TopRight = 2, BottomCenter = 3, BottomLeft = 4, BottomRight = 5, Undefined = 7 };
enum class BannerSize { Banner = 1, AdaptiveBanner = 2, SmartBanner = 3, Leaderboard = 4, MediumRectangle = 5 };
enum class ConsentStatus { Undefined = 0, Granted = 1, Denied = 2 };
enum class CCPAStatus { Undefined = 0, OptOutSale = 1, OptInSale = 2 };
enum class LoadingManagerMode { Auto = 0, Manual = 1 };
enum class Audience { NotChildren = 0, Mixed = 1, Children = 2 };

constexpr AdFlags operator|(AdFlags a, AdFlags b) { return AdFlags(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b)); }
constexpr AdFlags operator&(AdFlags a, AdFlags b) { return AdFlags(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)); }
// The flag of a kind; None for a kind without one.
constexpr AdFlags FlagOf(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return AdFlags::Banner;
        case AdKind::Interstitial: return AdFlags::Interstitial;
        case AdKind::Rewarded: return AdFlags::Rewarded;
        case AdKind::Native: return AdFlags::Native;
        default: return AdFlags::None;
    }
}

// The screen point a banner position stands for, as fractions of the screen; (0, 0) for Undefined.
constexpr Vector2 BannerAnchor(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopCenter: return {0.5f, 1};
        case BannerPosition::TopLeft: return {0, 1};
        case BannerPosition::TopRight: return {1, 1};
        case BannerPosition::BottomCenter: return {0.5f, 0};
        case BannerPosition::BottomLeft: return {0, 0};
        case BannerPosition::BottomRight: return {1, 0};
        default: return {0, 0};
    }
}

// The card of the last page: a promotion of one of the publisher's own applications.
struct LastPageAdContent {
    std::string headline;
    std::string adText;
    std::string destinationURL;
    std::string imageURL;
    std::string iconURL;
};

// A multicast event of the SDK; Add returns the id Remove takes. Handlers added or removed while it
// is raised take effect from the next raise.
template <class... A>
class SdkEvent {
public:
    using Handler = std::function<void(A...)>;
    int Add(Handler handler) {
        handlers_.push_back({++next_id_, std::move(handler)});
        return next_id_;
    }
    void Remove(int id) { std::erase_if(handlers_, [id](const auto& h) { return h.first == id; }); }
    void Invoke(A... args) {
        auto copy = handlers_;
        for (auto& h : copy) h.second(args...);
    }
    int Count() const { return static_cast<int>(handlers_.size()); }
    void Clear() { handlers_.clear(); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int next_id_ = 0;
};

// What shows the SDK's ads on screen. The SDK works without one (nothing is drawn; fullscreen ads
// still wait to be closed).
class AdsSdkView {
public:
    virtual ~AdsSdkView() = default;
    virtual void ShowFullscreen(AdKind kind, const std::string& manager_id, bool muted) = 0;
    virtual void HideFullscreen() = 0;
    // Also called again when a shown banner moves or changes size.
    virtual void ShowBanner(BannerPosition position, Vector2 size_px) = 0;
    virtual void HideBanner() = 0;
};

class MediationManager;
class AdsManagerBuilder;

class AdsSdk {
public:
    static constexpr const char* kConfigResource = "AdsSimulator";
    static constexpr const char* kLogTag = "AdsSimulator: ";
    static constexpr const char* kNetworkName = "SimulatedNetwork";

    // ---- global settings ----
    static const std::string& Version();
    static void RestartInterstitialInterval();
    static float InterstitialInterval();
    static void SetInterstitialInterval(float seconds);
    static float BannerRefreshInterval();
    static LoadingManagerMode LoadingMode();
    static Audience TaggedAudience();
    static bool ExecuteEventsOnMainThread();
    static void SetExecuteEventsOnMainThread(bool on);
    static bool AnalyticsCollection();
    static void SetAnalyticsCollection(bool on);
    static bool AllowInterstitialAdsWhenVideoCostAreLower();
    static void SetAllowInterstitialAdsWhenVideoCostAreLower(bool on);
    static bool MuteAdSounds();
    static void SetMuteAdSounds(bool mute);
    static bool DebugMode();
    static void SetDebugMode(bool on);
    static ConsentStatus UserConsent();
    static void SetUserConsent(ConsentStatus status);
    static CCPAStatus UserCCPAStatus();
    static void SetUserCCPAStatus(CCPAStatus status);
    // Logs what an integration check of the configuration finds; false when something is missing.
    static bool ValidateIntegration();

    // ---- managers ----
    // A builder with the configuration's defaults: every allowed type, the first manager id.
    static AdsManagerBuilder GetManagerBuilder();
    // The first manager initialised; null before.
    static std::shared_ptr<MediationManager> MainManager();
    // Whether an SDK banner object (BannerAdObject) is placed in the loaded scenes.
    static bool IsBannerObjectInScene();

    // ---- the screen and the frame step ----
    static void SetView(AdsSdkView* view);
    static AdsSdkView* View();
    // Whether a person closes the fullscreen ads (a window); otherwise they close themselves.
    static void SetPlayerClosesAds(bool player);
    static bool PlayerClosesAds();
    // The fullscreen ad on screen: its kind, or None.
    static AdKind FullscreenKind();
    // Seconds until the ad on screen would close itself where no player closes ads (an
    // interstitial's auto-close, a rewarded ad's watch time); negative when it never would or
    // none is up. A scripted window run taps its Close then, so both runs keep one timeline.
    static float FullscreenSecondsLeft();
    // The player closed the fullscreen ad (the view's Close); nothing when none is up.
    static void CloseFullscreen();
    // The player tapped the ad itself.
    static void ClickAd(AdKind kind);
    // Moves loads and shown ads on and delivers the queued events; the frame loop calls it once a
    // frame after Install.
    static void Step(float unscaled_delta);
    static void Install();

    // ---- configuration ----
    // Reads the configuration from JSON text; damaged text is logged and gives the defaults.
    static void Configure(const std::string& json_text);
    // Forgets the managers, the settings, the queue and the configuration (tests).
    static void Reset();

private:
    friend class MediationManager;
    friend class AdsManagerBuilder;
    friend class BannerAdObject;
};

// Builds a manager: the allowed types and the configured ids come from the configuration.
class AdsManagerBuilder {
public:
    AdFlags allowedAdFlags() const;
    int managersCount() const;
    // Empty for an index outside the list.
    std::string GetManagerId(int index) const;
    const std::string& managerId() const { return manager_id_; }
    AdFlags enabledAdTypes() const { return enabled_; }
    const std::vector<std::pair<std::string, std::string>>& mediationExtras() const { return extras_; }

    AdsManagerBuilder& WithEnabledAdTypes(AdFlags types);
    AdsManagerBuilder& WithManagerId(const std::string& id);
    AdsManagerBuilder& WithManagerIdAt(int index) { return WithManagerId(GetManagerId(index)); }
    AdsManagerBuilder& ClearMediationExtras();
    AdsManagerBuilder& WithMediationExtras(const std::string& key, const std::string& value);

    // The manager of the id (the one made earlier for it, or a new one loading its ads); throws
    // engine::Exception when the configuration says initialisation fails.
    std::shared_ptr<MediationManager> Initialize() const;

private:
    friend class AdsSdk;
    std::string manager_id_;
    AdFlags enabled_ = AdFlags::None;
    std::vector<std::pair<std::string, std::string>> extras_;
};

// An SDK banner view placed in a scene; while one is enabled the scene's banner belongs to it.
class BannerAdObject : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

template <>
struct engine::EnumInfo<engine::AdKind> {
    using K = engine::AdKind;
    static constexpr EnumEntry<K> entries[] = {
        {K::Banner, "Banner"}, {K::Interstitial, "Interstitial"}, {K::Rewarded, "Rewarded"}, {K::Native, "Native"}, {K::None, "None"}};
};
template <>
struct engine::EnumInfo<engine::AdFlags> {
    using F = engine::AdFlags;
    static constexpr EnumEntry<F> entries[] = {{F::None, "None"},         {F::Banner, "Banner"}, {F::Interstitial, "Interstitial"},
                                               {F::Rewarded, "Rewarded"}, {F::Native, "Native"}, {F::Everything, "Everything"}};
};
template <>
struct engine::EnumInfo<engine::BannerPosition> {
    using P = engine::BannerPosition;
    static constexpr EnumEntry<P> entries[] = {{P::TopCenter, "TopCenter"},       {P::TopLeft, "TopLeft"},
                                               {P::TopRight, "TopRight"},         {P::BottomCenter, "BottomCenter"},
                                               {P::BottomLeft, "BottomLeft"},     {P::BottomRight, "BottomRight"},
                                               {P::Undefined, "Undefined"}};
};
template <>
struct engine::EnumInfo<engine::BannerSize> {
    using S = engine::BannerSize;
    static constexpr EnumEntry<S> entries[] = {{S::Banner, "Banner"},
                                               {S::AdaptiveBanner, "AdaptiveBanner"},
                                               {S::SmartBanner, "SmartBanner"},
                                               {S::Leaderboard, "Leaderboard"},
                                               {S::MediumRectangle, "MediumRectangle"}};
};
template <>
struct engine::EnumInfo<engine::ConsentStatus> {
    using C = engine::ConsentStatus;
    static constexpr EnumEntry<C> entries[] = {{C::Undefined, "Undefined"}, {C::Granted, "Granted"}, {C::Denied, "Denied"}};
};
template <>
struct engine::EnumInfo<engine::CCPAStatus> {
    using C = engine::CCPAStatus;
    static constexpr EnumEntry<C> entries[] = {{C::Undefined, "Undefined"}, {C::OptOutSale, "OptOutSale"}, {C::OptInSale, "OptInSale"}};
};
template <>
struct engine::EnumInfo<engine::LoadingManagerMode> {
    using M = engine::LoadingManagerMode;
    static constexpr EnumEntry<M> entries[] = {{M::Auto, "Auto"}, {M::Manual, "Manual"}};
};
template <>
struct engine::EnumInfo<engine::Audience> {
    using A = engine::Audience;
    static constexpr EnumEntry<A> entries[] = {{A::NotChildren, "NotChildren"}, {A::Mixed, "Mixed"}, {A::Children, "Children"}};
};
