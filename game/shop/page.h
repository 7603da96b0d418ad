#pragma once
// A potion page of the earlier book design: tappable potion buttons whose pictures (the page's
// child images) fade in and out.
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/data/name.h"

namespace game {

class Page : public engine::Behaviour {
public:
    struct Data {
        game::Name Name = game::Name::None;
        engine::Ref<engine::Button> Button;
        void Reflect(engine::FieldVisitor& f) {
            f("Name", Name);
            f("Button", Button);
        }
    };
    static constexpr float kShowSeconds = 3;
    static constexpr float kHideSeconds = 1;

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;

    // Every row's button calls back with its row's name; earlier listeners stay.
    void SetOnClick(std::function<void(game::Name)> callback);
    void Show();
    // The pictures stop taking taps and fade out; the page itself stays on.
    void Hide();
    void Reset();

    std::vector<Data> _data;

private:
    // The images of the direct children, read afresh; a child without one is left out.
    std::vector<engine::Image*> _items() const;
};

}  // namespace game
