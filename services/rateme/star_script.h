#pragma once
// A star of the rate-me panel. Pressed, it tells every listener its verdict and where it stands;
// every star then lights when it stands at or left of the pressed one and dims otherwise.
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/ui/event_interfaces.h"
#include "framework/services/safe_event.h"

namespace engine {
class Image;
}

namespace RateMePlugin {

class StarScript : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    static constexpr float kDimAlpha = 100.0f / 255.0f;

    // (positive, the star's world x). The module listens from its first use, stars and rate
    // buttons while they are switched on.
    static QLM::SafeEvent<bool, float>& OnStarClicked();

    void Reflect(engine::FieldVisitor& f) override { f("positive", positive); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

    // Lights the star (alpha 1) or dims it, keeping its colour.
    virtual void SetActive(bool active);
    void CheckIfActive(bool positive, float x);

    bool positive = false;
    engine::Ref<engine::Image> starImage;
};

}  // namespace RateMePlugin
