#pragma once
// The rate button of the rate-me panel. One that waits for a star stays disabled (its animator
// off) until a star is touched and then passes the star's verdict on; one with `ignoreStars`
// rates positively at once.
#include "engine/data/reflect.h"
#include "framework/services/safe_event.h"
#include "framework/ui/button_click_handler.h"

namespace engine {
class Animator;
}

namespace RateMePlugin {

class RateButtonScript : public QLM::ButtonClickHandler {
public:
    // The module listens from its first use.
    static QLM::SafeEvent<>& OnRateClicked();

    void Reflect(engine::FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick() override;
    // Any star: the button becomes interactable and its animator runs.
    void OnStarClicked(bool positive, float x);

    bool ignoreStars = false;
    engine::Ref<engine::Animator> animator;
};

}  // namespace RateMePlugin
