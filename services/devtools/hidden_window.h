#pragma once
// The developer window, built in code over three frames on a canvas of its own: the information
// block (build, engine and ads SDK versions, the device, the ads settings, the rate-me rule, the
// scheduled notifications), rows of utilities, gameplay switches and ads tests, live lines about
// the last and the current ads, and the banner's place. While it is open the SDK's interstitial
// interval is 0, so test interstitials show at once; "Close" restores it and loads the scene the
// tester came from afresh.
//
// The window lives as long as its canvas; the building routine runs on the canvas too, so a window
// closed or unloaded before its last frame leaves the interval alone and subscribes nothing.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/platform/ads_sdk.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_constructor.h"
#include "services/devtools/hidden_information.h"

namespace engine {
class Image;
class MediationManager;
class RectTransform;
class ScrollRect;
class Toggle;
}  // namespace engine

namespace QLM {

class HiddenInformation::HiddenWindow : public CanvasConstructor {
public:
    using AdKind = engine::AdKind;
    using BannerPosition = engine::BannerPosition;

    // Writes one ad kind's state line from the SDK's events.
    class AdListener {
    public:
        AdListener(AdKind type, engine::Text* info) : type(type), info(info) {}
        void OnShown();
        void OnFailedToShow(const std::string& error);
        void OnClicked();
        void OnCompleted();
        // Closed, or (the banner) hidden.
        void OnClosed();

        AdKind type;
        engine::Ref<engine::Text> info;
        bool completeCalled = false;

    private:
        void Write(const std::string& state);
    };

    static constexpr const char* kName = "HiddenInfo";
    static constexpr int kCanvasSortingOrder = -500;
    static constexpr float kReferenceSize = 700;
    // The scroll bar's width.
    static constexpr float rightScrollOffset = 25;
    static constexpr float kTextLineHeight = 30;
    static constexpr float kInfoLineHeight = 32;
    static constexpr float kRowsHeight = 450;
    static constexpr const char* kRateMeOfferClass = "RateMePlugin.RateMeOffer";

    // A new object "HiddenInfo" with an overlay canvas (order -500, reference 700 × 700); its rect.
    static engine::RectTransform* CreateCanvas();
    // Builds the window on the canvas and starts its three frames.
    static HiddenWindow* Open(const std::string& backToSceneName, engine::RectTransform* parent);

    // ---- the information block ----
    static std::string InformationText();
    // "Rate Me " follows it: the rule of the program's rate-me offer, found by its class name.
    static std::string AddSceneOffersInfo(const std::string& offer_class = kRateMeOfferClass);

    // ---- the rows ----
    void CloseWindow();
    void CallNotification();
    void OpenMediationDebugger(int index);

    // ---- ads tests ----
    void OnShowInterstitial();
    void OnShowRewarded();
    void OnRewardedSuccses() { OnRewardedrResult("Success"); }
    void OnRewardedFail() { OnRewardedrResult("Fail"); }
    void OnRewardedrResult(const std::string& result);
    void OnFullScreenAdClosed();
    void UpdateLastInfo(AdKind kind);
    void Manager_OnLoadedAd(AdKind kind);
    void Manager_OnFailedToLoadAd(AdKind kind, const std::string& error);

    // ---- banner controls ----
    void OnToggledBanner(bool on);
    void MoveBannerTopBot(bool bottom);
    void MoveBannerLeft() { MoveBanner(BannerPosition::BottomLeft, BannerPosition::TopLeft); }
    void MoveBannerCenter() { MoveBanner(BannerPosition::BottomCenter, BannerPosition::TopCenter); }
    void MoveBannerRight() { MoveBanner(BannerPosition::BottomRight, BannerPosition::TopRight); }
    void RefreshBannerPlace();

    // The canvas is going: every subscription ends.
    void OnHostDestroyed() { Unsubscribe(); }

    std::string backToSceneName;
    engine::Ref<engine::RectTransform> mainContentTran;
    engine::Ref<engine::ScrollRect> mainScrollRect;
    float safeAreaTopOffset = 0;
    std::shared_ptr<engine::MediationManager> adManager;
    engine::Ref<engine::Toggle> bannerDownToggle;
    engine::Ref<engine::Toggle> bannerVisibleToggle;
    engine::Ref<engine::Image> bannerPlace;
    std::array<engine::Ref<engine::Text>, 4> lastAdInfo;
    std::array<engine::Ref<engine::Text>, 4> currentAdInfo;
    std::array<std::unique_ptr<AdListener>, 4> adListeners;
    int interstiitalInterval = 0;

private:
    HiddenWindow(const std::string& backToSceneName, engine::RectTransform* parent, engine::Object* host);

    engine::Routine CreateGUI();
    // Frame 1.
    void CreateMainContentView();
    void CreateMainContentViewRect(engine::RectTransform* view);
    engine::Text* CreateTextInfoView(float y);
    // Frame 2.
    void AddUtilityRow(engine::Transform* rows);
    void AddGameplayRow(engine::Transform* rows);
    void AddAdsRows(engine::Transform* rows);
    // Frame 3.
    engine::Text* AddInfoLine(float& height);
    void SubscribeAds();
    void AddBannerPlace();

    void MoveBanner(BannerPosition bottom, BannerPosition top);
    bool BottomChosen() const;
    void Unsubscribe();
    // Listeners die with the canvas.
    engine::Action<> Bound(void (HiddenWindow::*fn)());

    engine::Ref<engine::Object> host_;
    engine::Action<> refresh_place_;
    engine::Action<> fullscreen_closed_;
    std::vector<std::function<void()>> sdk_unsubscribe_;
    bool interval_saved_ = false;
};

}  // namespace QLM
