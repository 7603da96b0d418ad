/*
 * Decides when the banner is wanted and when it is really drawn, two states kept apart in
 * should_visible and visible_now. RefreshForCurrentScene applies the override and the scene rule,
 * then calls Show or Hide. Show only enters the ordered views; the banner appears when
 * OnVisibilityChanged(true) arrives, while Hide takes effect at once. A darkening screen hides the
 * banner, and the next fully visible scene starts the round again.
 */
#include "services/ads/base_banner_lifecycle.h"

#include <typeinfo>

#include "engine/core/exception.h"
#include "engine/data/enum_info.h"
#include "engine/platform/application.h"
#include "engine/platform/mediation_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/ordered_views_manager.h"
#include "framework/services/service_fade.h"
#include "framework/services/utils.h"
#include "services/ads/ads_manager.h"

namespace QLM {

// Compares the dynamic class only, never the fields. GetHashCode uses the same type, so equal
// lifecycles have equal hashes.
bool BaseBannerLifecycle::Equals(const BaseBannerLifecycle* other) const { return other && typeid(*other) == typeid(*this); }

size_t BaseBannerLifecycle::GetHashCode() const { return typeid(*this).hash_code(); }

std::string BaseBannerLifecycle::TypeName() const { return engine::ShortTypeName(typeid(*this)); }

void BaseBannerLifecycle::Link() {
    next_show_pos = BannerPosition::Undefined;
    // shared_from_this needs an owning shared_ptr, so Create links after construction and no
    // constructor may call this. It precedes AddReceiver because the replaced lifecycle leaves the
    // receivers here, and one of the same class would count as the same receiver.
    AdsManager::SetSmallBannerLifecycle(shared_from_this());
    ServiceFade::AddReceiver(this);
    AdsManager::Log(TypeName() + " with system linked");
    // Weak: a lifecycle replaced before the next frame is gone by then and refreshes nothing.
    std::weak_ptr<BaseBannerLifecycle> self = weak_from_this();
    NextFrameCall::Add(NextFrameCall::Callback([self] {
        if (auto lifecycle = self.lock()) lifecycle->RefreshForCurrentScene();
    }));
}

void BaseBannerLifecycle::OverrideSettings(std::optional<bool> visible, BannerPosition pos) {
    // The two overrides are independent: (true, Undefined) gives allow_next_show 1 and leaves the
    // position to the scene rule.
    allow_next_show = !visible ? 0 : *visible ? 1 : -1;
    next_show_pos = pos;
    AdsManager::Log(TypeName() + " Set Behaviour overrides to Visible " + (!visible ? "undefined" : *visible ? "True" : "False") +
                    " pos: " + engine::EnumName(pos));
}

void BaseBannerLifecycle::ResetOverride() {
    allow_next_show = 0;
    next_show_pos = BannerPosition::Undefined;
    AdsManager::Log(TypeName() + " Reset behaviour overrides");
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene_name) {
    // A forced show wins over every scene rule, even for zero_scene.
    if (allow_next_show > 0) return true;
    if (allow_next_show < 0) {
        AdsManager::Log(TypeName() + " Hidden because the behavior is overridden for the current one shown!");
        return false;
    }
    if (scene_name != SceneLoaderBase::zero_scene && IsVisibleOnScene(scene_name)) return true;
    AdsManager::Log(TypeName() + " Hidden because Scene " + scene_name + " in black list!");
    return false;
}

BaseBannerLifecycle::BannerPosition BaseBannerLifecycle::GetPosition(const std::optional<std::string>& scene_name) {
    if (next_show_pos != BannerPosition::Undefined) return next_show_pos;
    if (!scene_name) {
        if (auto manager = AdsManager::current()) return manager->bannerPosition();
    }
    // With neither a scene nor a manager, the scene rule is asked with an empty name.
    return GetPositionOnScene(scene_name.value_or(std::string()));
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
    if (engine::AdsSdk::IsBannerObjectInScene()) {
        AdsManager::Log(TypeName() + " Refresh for current scene is not supported: an SDK banner object is on the scene");
        return;
    }
    if (!IsInternalEnabled()) return;
    if (!Utils::isEditor() && !engine::Application::IsMobilePlatform()) {
        AdsManager::Log(TypeName() + " Hidden because current runtime platform not supported!");
        return;
    }
    const std::string name = SceneLoaderBase::GetCurrentSceneName();
    if (!IsVisible(name)) {
        // The override is used up only once a decision is reached; the returns above keep it for a
        // later refresh.
        ResetOverride();
        Hide();
        return;
    }
    BannerPosition position = GetPosition(name);
    AdsManager::Log(TypeName() + " Visible on Scene " + name + " with position " + engine::EnumName(position));
    // Cleared only after IsVisible and GetPosition have read it. The position is then set before
    // Show, so the banner does not first appear at the old place.
    ResetOverride();
    AdsManager::SetBannerPosition(position);
    Show();
}

void BaseBannerLifecycle::Show() {
    // Set before AddView, since OnVisibilityChanged ignores calls while this is false.
    should_visible = true;
    if (IsInternalEnabled()) OrderedViewsManager::AddView(this, GetVisibleOrder());
    else AdsManager::Log(TypeName() + " Hidden because internal manager is disabled!");
}

void BaseBannerLifecycle::Hide() {
    AdsManager::Log(TypeName() + " Hidden by API");
    // Both flags fall before RemoveView, so a visibility call made during the removal is ignored.
    // InternalHide runs even if the banner was not showing.
    visible_now = false;
    should_visible = false;
    OrderedViewsManager::RemoveView(this);
    InternalHide();
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
    if (engine::AdsSdk::IsBannerObjectInScene()) {
        AdsManager::Log(TypeName() + " Hide on darkening is not supported: an SDK banner object is on the scene");
        return;
    }
    Hide();
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
    // Drops calls for a banner nobody wants and repeated states, so InternalShow and InternalHide
    // run once per change. should_visible stays true when another view covers the banner, which
    // lets it return afterwards.
    if (!should_visible || visible == visible_now) return;
    visible_now = visible;
    if (visible) {
        InternalShow();
    } else {
        AdsManager::Log(TypeName() + " Hidden because found view with higher order!");
        InternalHide();
    }
}

}  // namespace QLM
