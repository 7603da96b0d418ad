/*
 * Runs the shop as coroutines: Start picks the entry by the saved status, and OrderLoop repeats
 * FirstPart for as long as _orderServed comes back true. An order either leaves for the laboratory
 * scene, with the customer saved so that SecondPart can rebuild him, or is brewed by sound right
 * here. Both routes end in ReturnPotionAndTransformation, which takes the customer from
 * _buyerController, so that member has to be set before it. Awake must have run first, as it fills
 * the managers and references the parts use.
 */
#include "game/shop/shop_scene_controller.h"

#include <functional>

#include "audio/audio_controller.h"
#include "audio/audio_controller_base.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "framework/scenes/scene_loader.h"
#include "game/data/data_base.h"
#include "game/data/potion_manager.h"
#include "game/shop/book_controller2.h"
#include "game/shop/buyer_controller.h"
#include "game/shop/buyer_manager.h"
#include "game/shop/camera_shop_controller.h"
#include "game/shop/coin_controller.h"
#include "game/shop/seller_controller.h"
#include "game/shop/think_controller.h"
#include "game/shop/transformation_data.h"
#include "game/shop/transformations/transformation_manager.h"

namespace game {

namespace {

constexpr float kBeforeBook = 1.0f;
constexpr float kToPersonage = 2.0f;
constexpr float kToExit = 3.0f;
constexpr float kToDefault = 3.0f;
constexpr int kCoins = 3;

// These two items get a random colour in the thought bubble and, unless IsCookingPotion claims
// them first, are cooked as accessories.
bool IsColorElixir(Name potion) { return potion == Name::ElixirTheEye || potion == Name::ElixirOfTheTattoo; }

}  // namespace

// Constructor and destructor are defined here because the unique_ptr members point to types the
// header only forward-declares; destroying them needs the full types included above.
ShopSceneController::ShopSceneController() = default;
ShopSceneController::~ShopSceneController() = default;

void ShopSceneController::Awake() {
    _buyerManager = std::make_unique<BuyerManager>();
    _sellerController = engine::GameObject::FindObjectOfType<SellerController>();
    _bookController = engine::GameObject::FindObjectOfType<w9dr::Update::BookController2>();
    _thinkController = engine::GameObject::FindObjectOfType<w9dr::Update::ThinkController>();
    _coinController = engine::GameObject::FindObjectOfType<CoinController>();
    _dataBase = DataBase::GetInstance();
    _cameraController = std::make_unique<CameraShopController>(engine::Camera::Main());
}

void ShopSceneController::Start() {
    QLM::AudioControllerBase::PlayMusic(kMusic, kMusicVolume, true);
    const StatusGame status = DataBase::Status();
    // Both tests use one read of the status. With any other status no loop starts and the scene
    // just plays its music.
    if (status == StatusGame::ReturnPotion) StartCoroutine(OrderLoop(true));
    if (status == StatusGame::Shop) StartCoroutine(OrderLoop(false));
}

void ShopSceneController::OnDestroy() { QLM::AudioControllerBase::ReleaseLeaveMusic(); }

engine::Routine ShopSceneController::OrderLoop(bool returnPotion) {
    if (returnPotion) {
        _orderServed = false;
        co_await SecondPart();
        // If no customer could be loaded, or the hand-over stopped early, no new order is begun.
        if (!_orderServed) co_return;
    }
    do {
        // Cleared before each order because only a completed hand-over sets it. When FirstPart
        // leaves for the laboratory or gets no buyer it stays false, which ends the loop instead
        // of calling in another customer.
        _orderServed = false;
        co_await FirstPart();
    } while (_orderServed);
}

void ShopSceneController::ShowThought(const std::shared_ptr<BuyerController>& buyer) {
    w9dr::Update::ThinkController* think = _thinkController.Get();
    if (!think) return;
    const game::Name potion = DataBase::NeedPotion();
    if (!IsColorElixir(potion)) {
        think->Show(buyer->GetHeadTransform());
        return;
    }
    // One draw serves both: the same colour goes to the data base and to the bubble, so what the
    // customer thinks of matches what is stored for the order.
    const auto color = static_cast<PotionColor>(engine::Random::Range(0, 5));
    DataBase::GetInstance()->SetColorAndFormAccessory(potion, color);
    think->Show(buyer->GetHeadTransform(), color);
}

engine::Routine ShopSceneController::FirstPart() {
    SellerController* seller = _sellerController.Get();
    if (_bookController) _bookController->CreateBooks();
    seller->Sit();
    // A copy, so the branches at the end judge the item as it stood on arrival, although
    // ShowThought may write to the data base in between.
    const PotionData order = DataBase::NeedPotionData();
    std::shared_ptr<BuyerController> buyer = _buyerManager->GenerateBuyer(order.Personage);
    if (!buyer) co_return;
    TransformationManager::AdditionalConditions(*buyer);
    seller->SetLookAt(buyer->GetHeadTransform());
    // Neither the camera move nor Enter is awaited; the greeting starts while both are still under
    // way.
    _cameraController->MoveCameraToPersonage(kToPersonage);
    buyer->Enter();

    // Named, not a temporary of the co_await: g++ 12 would destroy the capture twice.
    std::function<void()> thought = [this, buyer] { ShowThought(buyer); };
    co_await seller->SpeakToEnterClient(thought);
    co_await engine::Seconds(kBeforeBook);
    if (_bookController) co_await _bookController->ShowBook();

    if (_thinkController) _thinkController->Hide();
    _cameraController->MoveCameraToExit(kToExit);
    // The customer and the status are written before the seller's walk out is awaited, so both are
    // in place by the time the scene is switched. The status tells whether the ingredients are
    // complete (Cooking) or still have to be found (NeedIngridient).
    if (PotionManager::IsCookingPotion(order.Potion)) {
        DataBase* db = DataBase::GetInstance();
        db->SetTypeOfCooking(TypeOfCookingPotion::POTION);
        SaveData(*buyer);
        DataBase::SetStatus(db->CheckAllIngridientForPotion(DataBase::NeedPotion()) ? StatusGame::Cooking
                                                                                     : StatusGame::NeedIngridient);
        co_await seller->ExitShop().WaitForCompletion();
        QLM::SceneLoader::SwitchToScene(QLM::Scenes::PotionLaboratory, -1);
        co_return;
    }
    if (IsColorElixir(order.Potion)) {
        DataBase::GetInstance()->SetTypeOfCooking(TypeOfCookingPotion::ACCESSORY);
        SaveData(*buyer);
        co_await seller->ExitShop().WaitForCompletion();
        QLM::SceneLoader::SwitchToScene(QLM::Scenes::PotionLaboratory, -1);
        co_return;
    }
    // The back-room route has no save and reload, so the hand-over receives this very customer
    // through the member.
    _buyerController = buyer;
    co_await seller->ExitShop().WaitForCompletion();
    co_await SimpleCookingInRoom();
    co_await ReturnPotionAndTransformation();
}

engine::Routine ShopSceneController::SimpleCookingInRoom() {
    co_await engine::Seconds(0.5f);
    QLM::AudioController::PlaySound("Kotel");
    co_await engine::Seconds(1);
    // PlaySound returns a time that is waited out in full. If it were 3 s, "Kotel" would sound for
    // 1 + 3 + 1 = 5 s before it is stopped.
    const float thunder = QLM::AudioController::PlaySound("thunder");
    co_await engine::Seconds(thunder);
    co_await engine::Seconds(1);
    QLM::AudioControllerBase::StopSound("Kotel");
}

engine::Routine ShopSceneController::ReturnPotionAndTransformation() {
    // The local shared pointer keeps the customer alive across all the waits below, whatever
    // happens to the member.
    std::shared_ptr<BuyerController> buyer = _buyerController;
    SellerController* seller = _sellerController.Get();
    if (!buyer || !seller) co_return;
    seller->SetLookAt(buyer->Transform());
    // Built once and owned by this coroutine, since the same object must first take the bottle and
    // then run the script.
    std::unique_ptr<BaseTransformation> transformation = buyer->Transformation();
    co_await seller->EnterShop().WaitForCompletion();

    _cameraController->MoveCameraToDefault(kToDefault);
    co_await seller->SetBottleOnTable();

    _cameraController->MoveCameraToPersonage(kToPersonage);
    // BottleOnTable is read only after SetBottleOnTable has finished.
    co_await transformation->GetBottle(seller->BottleOnTable);
    co_await transformation->Transformate();

    if (_coinController) _coinController->GenerateCoin(kCoins);
    // The order counts now: leaving during the walk out never serves it again. The status and the
    // next order's cursor go into one save, so a kill between two saves cannot serve it twice.
    DataBase::WriteStatus(StatusGame::Shop);
    std::optional<engine::Yield> walk = buyer->Exit();
    PotionManager::OpenNextPotion();
    _orderServed = true;
    // Exit may have nothing to wait for. One frame is then given up all the same, so the next
    // order does not start in the same frame.
    if (walk)
        co_await *walk;
    else
        co_await engine::NextFrame();
}

engine::Routine ShopSceneController::SecondPart() {
    LoadData();
    if (!_buyerController) co_return;
    // A duration of 0 in place of kToExit: the scene opens with the camera already at the exit,
    // where the seller is about to come in.
    _cameraController->MoveCameraToExit(0);
    // The rebuilt customer skips Enter and goes straight to his idle clip.
    _buyerController->PlayAnimation(std::string(TransformationData::GetAnimation(DataBase::NeedPotion()).Idle));
    co_await ReturnPotionAndTransformation();
}

void ShopSceneController::SaveData(BuyerController& buyer) { BuyerManager::SaveBuyer(buyer); }

// A null result is kept as it is; SecondPart tests for it.
void ShopSceneController::LoadData() { _buyerController = BuyerManager::LoadBayer(); }

}  // namespace game
