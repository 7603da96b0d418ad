#pragma once
// The leprechaun's ingredient stall: which main ingredient the current order lacks, the purchase
// rules, the coin burst of a purchase, the ghost that peeks in every 15 to 19 seconds, and the
// event raised after every purchase.
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "game/data/multicast_event.h"
#include "game/data/name.h"

namespace game {

class CellController;
class GhostController;

class LepriconController : public engine::Behaviour {
public:
    static constexpr int kCommonsPerPurchase = 6;
    static constexpr float kBurstSeconds = 5;

    void Reflect(engine::FieldVisitor& f) override;
    void Start() override;

    // One unit of the ingredient and one each of six distinct common ingredients, paid at once;
    // false, with nothing changed, when the money does not suffice.
    bool Buy(game::Name nameIngridient, int price);
    // The coin burst of a purchase from that cell.
    void ItemClick(const CellController* cellController);
    // The ghost at a random place, and the next appearance 15 to 19 seconds later.
    void ShowRandomGhosts();

    // Raised after every successful purchase.
    MulticastEvent<> OnBuy;

    engine::Ref<GhostController> ghostController;
    engine::Ref<engine::ParticleSystem> money;
    engine::Ref<engine::Sprite> coinImage;

    // Set on the first frame and not updated by purchases.
    game::Name NeedIndgridient = game::Name::None;
    bool IsNeedIngridient = false;
};

}  // namespace game
