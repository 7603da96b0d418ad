/*
 * Works out at scene start whether the current order lacks its main ingredient, sells ingredients
 * to the cells, and keeps a ghost appearing through a delayed call that books its own successor.
 * Money and stock live in the DataBase; the two need flags are a snapshot that the cells read
 * later. A cell calls Buy first and ItemClick only after it returned true.
 */
#include "game/navigation/lepricon_controller.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/data/instantiate.h"
#include "engine/tween/tweens.h"
#include "game/data/data_base.h"
#include "game/data/recipe_not_found_exception.h"
#include "game/navigation/cell_controller.h"
#include "game/navigation/ghost_controller.h"

namespace game {

namespace {
constexpr int kFirstGhostPause = 15;
constexpr int kLastGhostPause = 19;
}  // namespace

void LepriconController::Reflect(engine::FieldVisitor& f) {
    f("ghostController", ghostController);
    f("money", money);
    f("coinImage", coinImage);
    f.Method("ShowRandomGhosts", &LepriconController::ShowRandomGhosts);
}

void LepriconController::Start() {
    const game::Name potion = DataBase::NeedPotion();
    // Without a potion on order the flags keep their defaults, and the ghost chain is not started
    // either.
    if (potion == game::Name::None) return;
    DataBase* db = DataBase::GetInstance();
    try {
        NeedIndgridient = db->GetRecipeByPotionName(potion).GetMain();
    } catch (const RecipeNotFoundException& e) {
        engine::Debug::LogError(std::string("LepriconController: ") + e.what() + "; no ingredient is needed");
        // None makes the check below skip the stock lookup, and Start still goes on to the ghosts.
        NeedIndgridient = game::Name::None;
    }
    IsNeedIngridient = false;
    if (DataBase::Status() == StatusGame::NeedIngridient && NeedIndgridient != game::Name::None) {
        if (const DataBaseValue* row = db->GetValueByName(NeedIndgridient))
            IsNeedIngridient = row->GetAmount() == 0;
        else
            engine::Debug::LogError("LepriconController: the inventory has no row for " + engine::EnumName(NeedIndgridient));
    }
    ShowRandomGhosts();
}

bool LepriconController::Buy(game::Name nameIngridient, int price) {
    DataBase* db = DataBase::GetInstance();
    // Tested before anything is changed. A price equal to the balance passes: with 10 coins, 10 is
    // sold and 11 is refused.
    if (db->GetAmountMoney() < price) return false;
    db->MoneyTransaction(-price);
    if (!db->GetValueByName(nameIngridient))
        engine::Debug::LogError("LepriconController: the inventory has no row for " + engine::EnumName(nameIngridient));
    db->Replenish(nameIngridient, 1);
    db->SetRandomElements(kCommonsPerPurchase);
    // Raised last, so subscribers run after the payment and the new stock have been booked.
    if (OnBuy.HasSubscribers()) OnBuy.Invoke();
    return true;
}

void LepriconController::ItemClick(const CellController* cellController) {
    engine::ParticleSystem* burst = money.Get();
    if (!burst || !cellController) return;
    engine::Transform* at = burst->GetTransform();
    engine::ParticleSystem* copy = engine::Instantiate(burst->GetGameObject(), at->Position(), at->Rotation())
                                       ->GetComponent<engine::ParticleSystem>();
    // Integer division, plus one so that cheap goods still show coins: a price of 25 gives a rate
    // of 3, and one below 10 gives 1.
    copy->SetRateOverTime(static_cast<float>(cellController->price / 10 + 1));
    copy->Play();
    engine::Object::Destroy(copy->GetGameObject(), kBurstSeconds);
}

void LepriconController::ShowRandomGhosts() {
    if (GhostController* ghost = ghostController.Get()) {
        switch (engine::Random::Range(0, 3)) {
            case 0: ghost->ShowGhost1(); break;
            case 1: ghost->ShowGhost2(); break;
            default: ghost->ShowGhost3(); break;
        }
    }
    // The upper bound is exclusive for whole numbers, so the + 1 lets 19 be drawn.
    const float pause = static_cast<float>(engine::Random::Range(kFirstGhostPause, kLastGhostPause + 1));
    engine::Tweens::DelayedCall(pause, [this] { ShowRandomGhosts(); }).SetLink(this);
}

}  // namespace game
