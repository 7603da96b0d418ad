/*
 * Drives the fade and the view registration from the engine's enable, update and disable calls.
 * ShowBackground clears the alpha and raises `animate`; Update then steps the alpha each frame and
 * drops the flag at the target.
 */
#include "services/rateme/panel_script.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "framework/services/ordered_views_manager.h"
#include "services/rateme/rate_me_module.h"

namespace RateMePlugin {

void PanelScript::Awake() { img = GetComponent<engine::Image>(); }

void PanelScript::OnEnable() {
    ShowBackground();
    QLM::OrderedViewsManager::AddView(this, order);
    RateMeModule::PlaySound(true);
}

void PanelScript::OnDisable() { QLM::OrderedViewsManager::RemoveView(this); }

void PanelScript::Update() {
    if (!animate) return;
    // The step is the frame's seconds, so the full fade to about 0.39 takes about 0.39 s.
    if (SetAlpha(engine::Time::UnscaledDeltaTime()) == target_alpha) animate = false;
}

void PanelScript::ActivatePanel(bool param) { GetTransform()->SetLocalScale(param ? engine::Vector3::One : engine::Vector3::Zero); }

void PanelScript::ShowBackground() {
    // Stepping back by the current alpha lands on 0: from 0.3, a step of -0.3 gives 0.
    if (engine::Image* image = img.Get()) SetAlpha(-image->GetColor().a);
    animate = true;
}

float PanelScript::SetAlpha(float step) {
    engine::Image* image = img.Get();
    if (!image) return 0;
    engine::Color color = image->GetColor();
    color.a = engine::Mathf::Clamp01(engine::Mathf::MoveTowards(color.a, target_alpha, step));
    image->SetColor(color);
    return color.a;
}

}  // namespace RateMePlugin
