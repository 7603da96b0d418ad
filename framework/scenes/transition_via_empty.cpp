/*
 * Covers the screen, swaps the old scene for an empty one and only then checks the offers, with
 * loading left to a separate routine. The old scene's name is stored before the swap because the
 * unload and the offer check both need it. Unloading reports progress up to 0.5, loading from 0.6
 * on.
 */
#include "framework/scenes/transition_via_empty.h"

#include <algorithm>

#include "engine/core/scene_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/service_fade.h"

namespace QLM {

namespace {
constexpr float kUnloadShare = 0.5f;
constexpr float kLoadShare = 0.5f;
constexpr float kLoadStart = 0.6f;
}  // namespace

void TransitionViaEmpty::PrepareTransition() {
    SceneLoaderBase::LogMessage("Prepare transition via empty");
    ServiceFade::FadeScreen(1, fade_in_duration, StepCallback(&TransitionViaEmpty::SceneFaded), fade_color);
}

void TransitionViaEmpty::SceneFaded() {
    ScreenObscured();
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(0.01f);
    current_scene = SceneLoaderBase::GetCurrentSceneName();
    // Not bound to the scene, because the routine has to outlive the scene it unloads.
    CoroutineHandler::Start(UnloadCurrent(), false);
}

engine::Routine TransitionViaEmpty::UnloadCurrent() {
    auto self = shared_from_this();
    SceneLoaderBase::LogMessage("Load empty scene");
    engine::SceneManager::CreateScene(SceneLoaderBase::none_scene);
    auto unload = engine::SceneManager::UnloadSceneAsync(current_scene);
    while (unload && !unload->IsDone()) {
        SceneLoaderBase::ChangeLoadProgress(unload->Progress() * kUnloadShare);
        co_await engine::NextFrame();
    }
    // A transition stopped during the unload checks no offers.
    if (IsStopped()) co_return;
    // LoadAction makes the overlay opaque again.
    if (CheckAllOffers(current_scene) == OfferReply::ShowWithAds && IsWaitingForAd()) ServiceFade::SetAlpha(0);
}

engine::Routine TransitionViaEmpty::LoadAction() {
    auto self = shared_from_this();
    ServiceFade::SetAlpha(1);
    if (handle_loadables) co_await PreloadResources();
    if (!LoadTargetScene()) co_return;  // the transition never completes
    while (!operation->IsDone()) {
        // Progress 0.5 gives 0.85; from 0.8 on the sum reaches the cap of 1.
        SceneLoaderBase::ChangeLoadProgress(std::min(operation->Progress() * kLoadShare + kLoadStart, 1.0f));
        co_await engine::NextFrame();
    }
    SceneLoaderBase::ChangeLoadProgress(1);
    while (!allow_done_transition || !SceneLoaderBase::IsSceneActive(target_scene)) co_await engine::NextFrame();
    Complete();
}

}  // namespace QLM
