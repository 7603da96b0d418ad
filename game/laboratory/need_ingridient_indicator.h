#pragma once
// A small window with the picture of the current order's main ingredient, shown while the status
// is NeedIngridient and that ingredient is out of stock. The laboratory slides it in while the
// heroine explains what is missing; in the leprechaun's stall it shrinks away once the ingredient
// has been bought (it listens to the stall's purchases).
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "engine/data/reflect.h"
#include "engine/ui/image.h"

namespace game {
class DataBase;
class LepriconController;
}  // namespace game

namespace game::Assets::Game::Scripts {

class NeedIngridientIndicator : public engine::Behaviour {
public:
    static constexpr float kShrinkSeconds = 1.0f;

    void Reflect(engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

    // Shows or hides the window from the current data.
    void Check();
    // At once outside the stall; in the stall it shrinks over 1 s and is put back.
    void HideWindowInLepricon();

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::Image> ImageOfIngridient;

private:
    engine::Vector3 _startPosition;
    engine::Ref<DataBase> _dataBase;
    engine::Ref<LepriconController> stall_;
};

}  // namespace game::Assets::Game::Scripts
