/*
 * Fades the screen out and, once it is covered, reports that and checks the offers for the scene
 * being left. Loading is a separate routine that advances once a frame, reports progress and
 * completes the transition.
 */
#include "framework/scenes/transition_handler_main.h"

#include <algorithm>

#include "framework/scenes/scene_loader_base.h"
#include "framework/services/service_fade.h"

namespace QLM {

namespace {
// Added to the engine's load progress, which stops at 0.9 while activation is held.
constexpr float kLoadProgressLead = 0.05f;
}  // namespace

void TransitionHandlerMain::PrepareTransition() {
    SceneLoaderBase::LogMessage("Prepare default transition");
    ServiceFade::FadeScreen(1, fade_in_duration, StepCallback(&TransitionHandlerMain::ChangeScene), fade_color);
}

void TransitionHandlerMain::ChangeScene() {
    ScreenObscured();
    CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

engine::Routine TransitionHandlerMain::LoadAction() {
    auto self = shared_from_this();  // the routine keeps its handler
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(0.01f);
    if (handle_loadables) co_await PreloadResources();
    if (!LoadTargetScene()) co_return;  // the transition never completes
    while (!operation->IsDone()) {
        // A held load at 0.9 is reported as 0.95; the cap keeps higher values from passing 1.
        SceneLoaderBase::ChangeLoadProgress(std::min(operation->Progress() + kLoadProgressLead, 1.0f));
        co_await engine::NextFrame();
    }
    SceneLoaderBase::ChangeLoadProgress(1);
    // A done operation is not enough: completion must also be allowed and the target must be the
    // current scene.
    while (!allow_done_transition || !SceneLoaderBase::SceneNamesEqual(SceneLoaderBase::GetCurrentSceneName(), target_scene))
        co_await engine::NextFrame();
    Complete();
}

}  // namespace QLM
