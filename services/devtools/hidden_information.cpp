/*
 * Counts taps within a time limit and, past the threshold, swaps the active scene for an empty one
 * that gets its own camera and the code prompt. The count and its reset timer belong to the
 * component, while everything from the swap onwards is static, because the component goes away
 * with its scene. The name of the scene left behind is handed along as the way back.
 */
#include "services/devtools/hidden_information.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/audio_listener.h"
#include "engine/core/color.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "framework/services/service_fade.h"
#include "framework/services/utils.h"
#include "framework/settings/qlm_settings.h"
#include "services/ads/ads_manager.h"
#include "services/ads/base_banner_lifecycle.h"
#include "services/devtools/access_window.h"
#include "services/devtools/hidden_window.h"

namespace QLM {

namespace {

constexpr size_t kCodeLength = 4;
const engine::Color kCameraColor{engine::Color32(140, 57, 57, 255)};

// The unload takes the old scene's objects with it, so the new scene gets its own camera and audio
// listener.
void MakeCamera() {
    engine::GameObject* go = engine::GameObject::Create("Camera");
    go->AddComponent<engine::AudioListener>();
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kCameraColor);
}

}  // namespace

void HiddenInformation::Reflect(engine::FieldVisitor& f) {
    f("active", active);
    f("clicksInRow", clicksInRow);
    f.Method("ClearCountClicks", &HiddenInformation::ClearCountClicks);
}

void HiddenInformation::Tap() {
    if (!active) return;
    // The timer starts with the first tap and later taps do not extend it. Taps at 0, 1, 2, 3, 4
    // and 7 s open the prompt; with the sixth at 9 s, the count was cleared at 8 s and that tap
    // counts as 1.
    if (clicksInRow == 0) Invoke("ClearCountClicks", kCountSeconds);
    ++clicksInRow;
    if (clicksInRow <= required_clicks) return;
    // Without this the pending reset could cut short a later series of taps.
    CancelInvoke();
    clicksInRow = 0;
    // Last: this object's scene is unloaded by it.
    ShowAccessWindow();
}

std::optional<std::string> HiddenInformation::passValue() { return AccessCode(QLMSettings::Settings().hidden_information_code); }

std::optional<std::string> HiddenInformation::AccessCode(const std::string& code) {
    // The unsigned char parameter matters: std::isdigit is undefined for negative char values.
    if (code.size() == kCodeLength && std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isdigit(c); }))
        return code;
    static bool logged = false;
    if (!logged) {
        logged = true;
        // Never the value itself.
        engine::Debug::LogWarning("HiddenInformation: the setting hidden_information_code is not four decimal digits; "
                                  "no input opens the developer window");
    }
    return std::nullopt;
}

void HiddenInformation::ShowAccessWindow() {
    if (!engine::SceneManager::CreateScene(sceneName)) return;
    // Opaque in zero seconds, so the swap happens behind a covered screen.
    ServiceFade::FadeScreen(1, 0, {});
    ServiceFade::ShowLoadingUI();
    engine::Scene* left = engine::SceneManager::GetActiveScene();
    // Copied before the unload, after which the scene pointer must not be used.
    const std::string back = left ? left->Name() : std::string();
    engine::SceneManager::UnloadSceneImmediate(back);
    MakeCamera();
    if (Utils::isEditor()) {
        ShowWindow(back);
        return;
    }
    AccessWindow::Open(passValue().value_or(""), SafeEvent<std::string>::Handler([](std::string scene) { ShowWindow(scene); }), back, true);
    if (BaseBannerLifecycle* lifecycle = AdsManager::smallBannerLifecycle())
        lifecycle->OverrideSettings(false, engine::BannerPosition::Undefined);
    ServiceFade::HideLoadingUI();
    ServiceFade::FadeScreen(0, 0.5f, {});
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
    HiddenWindow::Open(backToSceneName, HiddenWindow::CreateCanvas());
    if (BaseBannerLifecycle* lifecycle = AdsManager::smallBannerLifecycle())
        lifecycle->OverrideSettings(std::nullopt, engine::BannerPosition::Undefined);
    ServiceFade::FadeScreen(0, 0.5f, {});
}

}  // namespace QLM
