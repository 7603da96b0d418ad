#pragma once
// The customer's thought bubble: it shows the item of the current order, tinted for the eye and
// tattoo elixirs, and follows the customer's head until it is hidden.
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/ui/image.h"
#include "game/data/potion_color.h"

namespace game::w9dr::Update {

class ThinkController : public engine::Behaviour {
public:
    static constexpr engine::Vector3 kOffset{1, 1.25f, 0};
    static constexpr engine::Vector3 kShownScale{0.9f, 0.9f, 1};
    static constexpr float kScaleSeconds = 1.0f;

    void Reflect(engine::FieldVisitor& f) override;
    void Start() override;
    void Update() override;

    void Show(engine::Transform* root, std::optional<PotionColor> color = std::nullopt);
    // Shrinks the bubble to nothing in 1 s; then it follows nothing.
    void Hide();
    engine::Transform* Root() const { return _root.Get(); }

    engine::Ref<engine::Image> PotionImage;

private:
    engine::Ref<engine::Transform> _root;
};

}  // namespace game::w9dr::Update
