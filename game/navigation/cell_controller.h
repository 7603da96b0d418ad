#pragma once
// One cell of the stall: price (child 0), ingredient picture (1), coin (2), stock text (3, hidden)
// and the tap target (4). A tap buys one unit; the needed ingredient's cell pulses.
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/render/sprite.h"
#include "engine/tween/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/name.h"

namespace game {

class LepriconController;

class CellController : public engine::Behaviour {
public:
    static constexpr float kTapLockSeconds = 1;
    static constexpr float kCheckDelay = 1;

    void Reflect(engine::FieldVisitor& f) override {
        f("nameIngridient", nameIngridient);
        f("price", price);
        f.Method("CheckNeedIngridient", &CellController::CheckNeedIngridient);
        f.Method("Click", &CellController::Click);
    }
    void Start() override;

    void Click();
    // Starts the pulse when this cell sells the ingredient the current order lacks.
    void CheckNeedIngridient();
    bool IsPulsing() const { return _animation.IsActive(); }

    game::Name nameIngridient = game::Name::None;
    int price = 0;

private:
    bool FindParts();

    engine::Ref<LepriconController> mainController;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> coin;
    engine::Ref<engine::Text> amounText;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Sprite> sprite;
    engine::Sequence _animation;
};

}  // namespace game
