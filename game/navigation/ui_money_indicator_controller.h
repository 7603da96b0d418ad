#pragma once
// Slides the money indicator 400 to the left and back, and pulses the back button (all bound in
// the scene).
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/render/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scene_event.h"

namespace game {

class UIMoneyIndicatorController : public engine::Behaviour {
public:
    static constexpr float kSlideSeconds = 0.75f;
    static constexpr float kSlide = 400;
    static constexpr float kPulseSeconds = 2;

    void Reflect(engine::FieldVisitor& f) override {
        f("buttonBack", buttonBack);
        f("_rectMoneyIndicator", _rectMoneyIndicator);
        f("ParticleBack", ParticleBack);
        f.Method("Show", &UIMoneyIndicatorController::Show);
        f.Method("Hide", &UIMoneyIndicatorController::Hide);
        f.Method("BackButtonAnimation", &UIMoneyIndicatorController::BackButtonAnimation);
    }
    void Start() override;
    void OnEnable() override;

    void Show();
    void Hide();
    void BackButtonAnimation();

    engine::Ref<engine::GameObject> buttonBack;
    engine::Ref<engine::RectTransform> _rectMoneyIndicator;
    engine::Ref<engine::ParticleSystem> ParticleBack;
    std::optional<engine::Vector3> _startLocalPosition;
    engine::Vector3 _endLocalPosition;
};

// A press on the object's 2D collider logs and raises `clickEvent`.
class CustomButton : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override { f("clickEvent", clickEvent); }
    void Start() override;
    void OnMouseDown() override;

    engine::SceneEvent<> clickEvent;
    engine::Vector3 defScale;
};

// Gives the object a circle collider when it has none; a press raises `OnMouseDownEvent`.
class ColliderClickHandler : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override { f("OnMouseDownEvent", OnMouseDownEvent); }
    void Start() override;
    void OnMouseDown() override;

    engine::SceneEvent<> OnMouseDownEvent;
};

}  // namespace game
