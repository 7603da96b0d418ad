#include "game/shop/transformations/transformation_manager.h"

#include "engine/core/game_object.h"
#include "engine/data/resources.h"
#include "game/data/data_base.h"
#include "game/shop/buyer_controller.h"
#include "game/shop/seller_controller.h"

namespace game {

namespace {

constexpr const char* kAccessoryPath = "SkeletonUtility-Root/root/Body/Head/ACCESSORY";
constexpr const char* kTemplates = "Game/Transformation/";
constexpr float kDrinkSeconds = 0.35f;
constexpr float kChangeSeconds = 1.0f;

std::unique_ptr<BaseTransformation> StandIn(engine::Transform* personage) {
    return std::make_unique<TransformationManager::StandInTransformation>(personage);
}

using F = TransformationManager::Factory;
constexpr OrderedTable<Name, F, 23> kData{{
    {Name::EssenceOfColor, StandIn},
    {Name::ElixirOfHairGrowth, StandIn},
    {Name::ElixirOfTheLips, StandIn},
    {Name::ElixirOfTheBeard, StandIn},
    {Name::ElixirOfTheMustache, StandIn},
    {Name::ElixirTheEye, StandIn},
    {Name::ElixirOfTheTattoo, StandIn},
    {Name::Elementalarth, StandIn},
    {Name::ElementalOfFire, StandIn},
    {Name::ElementalOfIce, StandIn},
    {Name::ElementalOfElectricDischarge, StandIn},
    {Name::ElementalWater, StandIn},
    {Name::LevitationPotion, StandIn},
    {Name::GhostPotion, StandIn},
    {Name::ElixirSuperMagic, StandIn},
    {Name::TransformationsDressings, StandIn},
    {Name::ElixirYouth, StandIn},
    {Name::ElixirForColds, StandIn},
    {Name::ElixirAntipyretic, StandIn},
    {Name::PotionOfTheFirefly, StandIn},
    {Name::ElixirOfLifeForce, StandIn},
    {Name::PotionOfTheDragonsBreath, StandIn},
    {Name::Electra, StandIn},
}};

}  // namespace

const OrderedTable<Name, TransformationManager::Factory, 23>& TransformationManager::Data() { return kData; }

std::unique_ptr<BaseTransformation> TransformationManager::Transformation(engine::Transform* personage) {
    return kData[DataBase::NeedPotion()](personage);
}

void TransformationManager::AdditionalConditions(BuyerController&) {}

void TransformationManager::Reaction() {
    if (SellerController* seller = engine::GameObject::FindObjectOfType<SellerController>()) seller->TransformationReaction();
}

engine::Routine TransformationManager::StandInTransformation::TransformationLogic() {
    DrinkParticleAnimation();
    co_await engine::Seconds(kDrinkSeconds);
    Reaction();
    co_await engine::Seconds(kChangeSeconds);
    if (BuyerController::IsNoExitPotion(DataBase::NeedPotion()))
        if (engine::Transform* personage = _personage.Get()) personage->GetGameObject()->SetActive(false);
}

engine::Transform* TransformationManagerUtils::GetAccessoryTransform(engine::Transform* personage) {
    return personage ? personage->Find(kAccessoryPath) : nullptr;
}

engine::GameObject* TransformationPersonageLoader::Load(const std::string& name) {
    return engine::Resources::Load<engine::GameObject>(kTemplates + name);
}

}  // namespace game
