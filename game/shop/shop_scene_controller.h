#pragma once
// The director of the potion shop ("NewShop"). It serves the orders of the order cycle one after
// another: the customer walks in and is greeted, the child finds the potion in the books, the
// seller brews it (in the laboratory scene, or off stage in the back room), hands it over, the
// customer is transformed, three coins drop and the next customer comes. It holds no order data:
// the order, the status and the saved customer live in the game data and the preference store.
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/data/reflect.h"
#include "game/data/personage.h"

namespace game {

class BuyerController;
class BuyerManager;
class CameraShopController;
class CoinController;
class DataBase;
class SellerController;
namespace w9dr::Update {
class BookController2;
class ThinkController;
}  // namespace w9dr::Update

class ShopSceneController : public engine::Behaviour {
public:
    // What is saved of the customer of the running order.
    struct SaveEnvironment {
        game::Personage Personage = game::Personage::ENOT;
        std::string Animation;
        // Filled by nothing; neither persisted nor used when rebuilding.
        float AnimationPosition = 0;
        std::string Skin;
    };

    static constexpr const char* kMusic = "Loop 22 song";
    static constexpr float kMusicVolume = 0.32f;

    ShopSceneController();
    ~ShopSceneController() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // One order: arrival, greeting, the book step, then the laboratory or the back room.
    engine::Routine FirstPart();
    // The hand-over of the potion brewed in the laboratory.
    engine::Routine SecondPart();
    // The seller comes back with the bottle, the hand-over, the transformation, the coins; the
    // order counts as served the moment the customer is sent out.
    engine::Routine ReturnPotionAndTransformation();
    // The off-stage brewing, by sound.
    engine::Routine SimpleCookingInRoom();
    void SaveData(BuyerController& buyer);
    void LoadData();

private:
    // Serves orders for as long as the scene lasts; flat, one order after the other.
    engine::Routine OrderLoop(bool returnPotion);
    void ShowThought(const std::shared_ptr<BuyerController>& buyer);

    std::unique_ptr<BuyerManager> _buyerManager;
    std::shared_ptr<BuyerController> _buyerController;
    engine::Ref<SellerController> _sellerController;
    engine::Ref<w9dr::Update::BookController2> _bookController;
    engine::Ref<w9dr::Update::ThinkController> _thinkController;
    engine::Ref<CoinController> _coinController;
    engine::Ref<DataBase> _dataBase;
    std::unique_ptr<CameraShopController> _cameraController;
    // Whether the last order was handed over in the scene, so the loop goes on.
    bool _orderServed = false;
};

}  // namespace game
