#pragma once
// The background of a rate-me panel and the panel's place among the ordered views: switched on,
// it fades its image in from clear to `target_alpha` on the unscaled clock (so also in a pause),
// goes above every registered view (which hides the ad banner) and starts the spoken line; hidden
// by a view of a higher order it shrinks the panel to nothing until it is on top again.
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "framework/services/i_ordered_view.h"

namespace engine {
class Image;
}

namespace RateMePlugin {

class PanelScript : public engine::Behaviour, public QLM::IOrderedView {
public:
    static constexpr float target_alpha = 100.0f / 255.0f;

    void Reflect(engine::FieldVisitor& f) override { f("order", order); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnVisibilityChanged(bool visible) override { ActivatePanel(visible); }

    // Full size when visible, shrunk to nothing when not.
    void ActivatePanel(bool param);
    // The fade starts again from clear (an alpha above the target is pushed up instead).
    void ShowBackground();
    // Moves the alpha toward the target by at most `step` (a negative step moves away), within
    // [0, 1]; returns the new alpha.
    float SetAlpha(float step);

    engine::Ref<engine::Image> img;
    int order = 0;
    bool animate = false;
};

}  // namespace RateMePlugin
