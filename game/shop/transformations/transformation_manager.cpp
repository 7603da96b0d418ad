/*
 * Picks the script for an ordered potion and offers two steps around it: dressing the customer in
 * a skin and making the seller react. A constant table maps the potion's name to a function that
 * builds the matching class, and the caller becomes the sole owner of the new object. The scripts
 * call back into Reaction when their moment comes.
 */
#include "game/shop/transformations/transformation_manager.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "game/data/data_base.h"
#include "game/shop/buyer_controller.h"
#include "game/shop/seller_controller.h"
#include "game/shop/transformations/accessory_transformation.h"
#include "game/shop/transformations/direct_transformations.h"
#include "game/shop/transformations/elemental_transformation.h"
#include "game/shop/transformations/super_transformation.h"

namespace game {

namespace {

constexpr const char* kPlompMama = "PlompMama";
constexpr const char* kPlompPapa = "PlompPapa";
constexpr const char* kPigGrandma = "PigGrandma";
// Draws of 0 to 50 of 100 give the mother.
constexpr int kMamaDraws = 50;
constexpr float kPlainDrink = 0.35f;

// The script of a potion without a row: the customer drinks and the seller reacts.
class PlainTransformation final : public BaseTransformation {
public:
    using BaseTransformation::BaseTransformation;
    // Takes the bottle in the base's way and ends with the reaction, 0.35 s after the drink, with
    // no wait behind it.
    engine::Routine TransformationLogic() override {
        DrinkParticleAnimation();
        co_await engine::Seconds(kPlainDrink);
        TransformationManager::Reaction();
    }
};

// Gives the classes one common signature, so the rows can hold plain function addresses and the
// table can be a compile-time constant. T must be constructible from a customer and a potion.
template <class T>
std::unique_ptr<BaseTransformation> Make(engine::Transform* personage, Name potion) {
    return std::make_unique<T>(personage, potion);
}

using M = TransformationManager;
// The number of rows is part of the type, here and in Data(), so adding a row means changing it in
// both.
constexpr OrderedTable<Name, M::Factory, 23> kData{{
    {Name::EssenceOfColor, Make<M::ColorTransformation>},
    {Name::ElixirOfHairGrowth, Make<M::HairTransformation>},
    {Name::ElixirOfTheLips, Make<M::LipsTransformation>},
    {Name::ElixirOfTheBeard, Make<M::BeardTransformation>},
    {Name::ElixirOfTheMustache, Make<M::MustacheTransformation>},
    {Name::ElixirTheEye, Make<M::EyesTransformation>},
    {Name::ElixirOfTheTattoo, Make<M::TattooTransformation>},
    {Name::Elementalarth, Make<M::ElementalEarthTransformation>},
    {Name::ElementalOfFire, Make<M::ElementalFireTransformation>},
    {Name::ElementalOfIce, Make<M::ElementalIceTransformation>},
    {Name::ElementalOfElectricDischarge, Make<M::ElementalElectricTransformation>},
    {Name::ElementalWater, Make<M::ElementalWaterTransformation>},
    {Name::LevitationPotion, Make<M::LevitationTransformation>},
    {Name::GhostPotion, Make<M::GhostTransformation>},
    {Name::ElixirSuperMagic, Make<M::SuperMagicTransformation>},
    {Name::TransformationsDressings, Make<M::DressingTransformation>},
    {Name::ElixirYouth, Make<M::YoungTransformation>},
    {Name::ElixirForColds, Make<M::ColdsTransformation>},
    {Name::ElixirAntipyretic, Make<M::AntipyreticTransformation>},
    {Name::PotionOfTheFirefly, Make<M::FireflyTransformation>},
    {Name::ElixirOfLifeForce, Make<M::LifeForceTransformation>},
    {Name::PotionOfTheDragonsBreath, Make<M::DragonBreathTransformation>},
    {Name::Electra, Make<M::ElectraTransformation>},
}};

}  // namespace

const OrderedTable<Name, TransformationManager::Factory, 23>& TransformationManager::Data() { return kData; }

std::unique_ptr<BaseTransformation> TransformationManager::Transformation(engine::Transform* personage) {
    return Transformation(personage, DataBase::NeedPotion());
}

std::unique_ptr<BaseTransformation> TransformationManager::Transformation(engine::Transform* personage, Name potion) {
    // Building has effects of its own: some constructors already put a figure in the scene or read
    // the current order. Ask for a transformation only when it is going to be run.
    if (const Factory* make = kData.Find(potion)) return (*make)(personage, potion);
    engine::Debug::LogError("TransformationManager: no transformation for " + engine::EnumName(potion));
    // The fallback keeps the result non-null, so a potion without a row costs a log entry and not
    // the hand-over.
    return std::make_unique<PlainTransformation>(personage, potion);
}

void TransformationManager::AdditionalConditions(BuyerController& buyer) {
    const PotionData row = DataBase::NeedPotionData();
    // A draw of 50 still gives the mother and 51 the father. Each call draws anew, so a second
    // call for the same customer can change the skin.
    if (row.Personage == Personage::GLOMPO)
        buyer.SetSkin(engine::Random::Range(0, 100) <= kMamaDraws ? kPlompMama : kPlompPapa);
    // Stands last so that it overrides the draw above when a row meets both conditions. The youth
    // script later replaces this skin by the mother's.
    if (row.Potion == Name::ElixirYouth) buyer.SetSkin(kPigGrandma);
}

// The seller is looked up at each call, so the scripts hold no pointer to one that has left the
// scene. Without a seller the error is logged and the script goes on.
void TransformationManager::Reaction() {
    if (SellerController* seller = engine::GameObject::FindObjectOfType<SellerController>())
        seller->TransformationReaction();
    else
        engine::Debug::LogError("TransformationManager: no seller in the scene to react");
}

}  // namespace game
