#pragma once
// What a scene switch needs of the modules above the framework: the ads layer, analytics and
// localization. The framework may not include them, so each installs its entry points here when
// its module registers. Until then the switch runs as with no ad ever visible or shown, no
// analytics and English texts (each text its default).
#include <functional>
#include <optional>
#include <string>

#include "engine/core/action.h"
#include "engine/platform/ads_sdk.h"
#include "framework/settings/language.h"

namespace QLM {

class SceneLinks {
public:
    // ---- the ads layer ----
    // Whether a fullscreen ad covers the screen.
    static inline std::function<bool()> isFullscreenAdVisible;
    // Subscribes to and unsubscribes from the reports of the fullscreen ad's visibility.
    static inline std::function<void(const engine::Action<bool>&)> subscribeAdVisibility;
    static inline std::function<void(const engine::Action<bool>&)> unsubscribeAdVisibility;
    // Shows an interstitial; a refused one still reports itself closed on the next frame.
    static inline std::function<void()> showInterstitial;
    // Overrides the small banner's next show (visibility unset, on or off; its position), when a
    // banner lifecycle exists.
    static inline std::function<void(std::optional<bool> visible, engine::BannerPosition position)> overrideBannerSettings;

    // ---- analytics ----
    // Resets the analytics game mode to 0.
    static inline std::function<void()> resetGameMode;

    // ---- localization ----
    static inline std::function<Language()> currentLanguage;
    static inline std::function<std::string(const std::string& key, const std::string& def)> getString;

    // The calls with their defaults.
    static bool IsFullscreenAdVisible() { return isFullscreenAdVisible && isFullscreenAdVisible(); }
    // False when nobody can report the ad's end, so that nothing waits for it.
    static bool SubscribeAdVisibility(const engine::Action<bool>& listener) {
        if (!subscribeAdVisibility || !unsubscribeAdVisibility) return false;
        subscribeAdVisibility(listener);
        return true;
    }
    static void UnsubscribeAdVisibility(const engine::Action<bool>& listener) {
        if (unsubscribeAdVisibility) unsubscribeAdVisibility(listener);
    }
    static Language CurrentLanguage() { return currentLanguage ? currentLanguage() : Language::English; }
    static std::string GetString(const std::string& key, const std::string& def) { return getString ? getString(key, def) : def; }

    // Every entry point empty again (between tests; the modules link again when they register).
    static void Reset() {
        isFullscreenAdVisible = nullptr;
        subscribeAdVisibility = nullptr;
        unsubscribeAdVisibility = nullptr;
        showInterstitial = nullptr;
        overrideBannerSettings = nullptr;
        resetGameMode = nullptr;
        currentLanguage = nullptr;
        getString = nullptr;
    }
};

}  // namespace QLM
