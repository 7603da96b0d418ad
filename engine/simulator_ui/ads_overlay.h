#pragma once
// The simulated ads SDK on screen: a canvas "AdsSimulator" above every other canvas, kept across
// scene loads. A fullscreen ad is the placeholder "AdsSimulator/Fullscreen", which covers the
// screen and takes every press until its "Close" button closes it; the banner is the labelled strip
// "AdsSimulator/Banner" at the SDK's position and size in screen pixels, which takes the presses
// on it as a real banner would.
#include "engine/platform/ads_sdk.h"

namespace engine {

class AdsOverlay : public AdsSdkView {
public:
    static constexpr const char* kRootName = "AdsSimulator";
    static constexpr const char* kClosePath = "AdsSimulator/Fullscreen/Close";
    static constexpr int kSortingOrder = 32767;  // above the framework's service canvas

    // Makes this the SDK's view.
    static void Install();

    void ShowFullscreen(AdKind kind, const std::string& manager_id, bool muted) override;
    void HideFullscreen() override;
    void ShowBanner(BannerPosition position, Vector2 size_px) override;
    void HideBanner() override;

private:
    // The root with its two placeholders, made again when it is gone (a test tore the scenes down).
    void EnsureRoot();

    Ref<GameObject> root_;
    Ref<GameObject> fullscreen_;
    Ref<GameObject> banner_;
};

}  // namespace engine
