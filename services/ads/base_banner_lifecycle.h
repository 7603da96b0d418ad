#pragma once
// The rules of the banner, one lifecycle object at a time: per scene whether the SDK's banner shows
// and where; hidden as soon as a transition starts to darken the screen, asked again when the next
// scene is fully visible, and stepping back (as the lowest ordered view) whenever another ordered
// view or a fullscreen ad is on screen. Subclasses drive an SDK banner and name the scenes.
//
// Made by Create, which makes it the ads manager's active lifecycle (the one it replaces leaves
// the fade receivers and the ordered views), a fade receiver, and refreshes it on the next frame.
#include <climits>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/ads_sdk.h"
#include "framework/services/i_fade_callback_receiver.h"
#include "framework/services/i_ordered_view.h"

namespace QLM {

class BaseBannerLifecycle : public IFadeCallbackReceiver,
                            public IOrderedView,
                            public std::enable_shared_from_this<BaseBannerLifecycle> {
public:
    using BannerPosition = engine::BannerPosition;
    using BannerSize = engine::BannerSize;

    template <class T>
    static std::shared_ptr<T> Create() {
        auto lifecycle = std::make_shared<T>();
        lifecycle->Link();
        return lifecycle;
    }

    // Two lifecycles of one class are one receiver and one view.
    virtual bool Equals(const BaseBannerLifecycle* other) const;
    virtual size_t GetHashCode() const;
    void OnScreenBeganToGetDark() override;
    void OnScreenBecameFullyVisible() override { RefreshForCurrentScene(); }
    void OnVisibilityChanged(bool visible) override;
    virtual void InternalShow() = 0;
    virtual void InternalHide() = 0;
    // May this lifecycle drive the banner now.
    virtual bool IsInternalEnabled() = 0;
    virtual bool IsVisibleOnScene(const std::string& scene_name) = 0;
    virtual int GetVisibleOrder() { return INT_MIN; }
    virtual BannerPosition GetPositionOnScene(const std::string& /*scene_name*/) { return BannerPosition::BottomCenter; }

    // A one-shot override, used by the next RefreshForCurrentScene only.
    void OverrideSettings(std::optional<bool> visible, BannerPosition pos);
    // Obsolete: does nothing.
    void OverrideSettings(std::optional<bool> /*visible*/, BannerPosition /*pos*/, BannerSize /*size*/) {}
    void ResetOverride();
    void RefreshForCurrentScene();
    void Show();
    void Hide();
    bool IsVisible() const { return visible_now; }
    bool ShouldVisible() const { return should_visible; }
    // The scene rule.
    bool IsVisible(const std::string& scene_name);
    // The override, else (for no scene, with a main SDK manager) that manager's position, else the
    // scene's.
    BannerPosition GetPosition(const std::optional<std::string>& scene_name);
    // The short class name the log lines begin with.
    std::string TypeName() const;

    int allow_next_show = 0;  // 1 visible, -1 hidden, 0 no override
    BannerPosition next_show_pos = BannerPosition::Undefined;
    bool visible_now = false;
    bool should_visible = false;

protected:
    BaseBannerLifecycle() = default;

private:
    void Link();
};

}  // namespace QLM
