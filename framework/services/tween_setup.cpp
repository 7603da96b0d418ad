#include "framework/services/tween_setup.h"

#include "engine/platform/application.h"
#include "engine/tween/tweens.h"
#include "framework/services/awake_static.h"
#include "framework/services/pause_manager.h"

namespace QLM {

void TweenSetup::InitDefault() {
    AwakeStatic::Done("TweenSetup");
    const bool safe_mode = engine::Application::IsEditor() ? engine::Tweens::SafeMode() : true;
    engine::Tweens::Init(false, safe_mode, engine::LogBehaviour::Verbose);
    engine::Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity);
    PauseManager::OnPause += engine::Action<bool>(&TweenSetup::OnPause);
}

void TweenSetup::OnPause(bool paused) {
    if (paused) {
        // Only what this pause stopped: a tween scene code paused on purpose is not ours to play.
        std::vector<engine::Tween> held = engine::Tweens::PauseAll();
        paused_tweens = held.empty() ? std::nullopt : std::optional(std::move(held));
        return;
    }
    if (paused_tweens) engine::Tweens::Play(*paused_tweens);
    paused_tweens.reset();
}

}  // namespace QLM
