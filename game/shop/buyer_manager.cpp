/*
 * Builds shop customers from per-species templates and keeps one of them across a save and a load
 * in three preference keys. PersonageLoader turns a species into a scene object, which is then
 * wrapped in a BuyerController; a restored customer is also put at the counter by AtCounter.
 * SaveBuyer has to run before LoadBayer can rebuild the same customer. The last drawn species is
 * the only instance state that changes, and loading, saving and restoring are static and leave it
 * alone.
 */
#include "game/shop/buyer_manager.h"

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/data/enum_info.h"
#include "engine/data/instantiate.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "framework/services/utils.h"
#include "game/data/data_base.h"
#include "game/shop/transformations/transformation_manager.h"

namespace game {

namespace {

constexpr OrderedTable<Personage, const char*, 6> kPersonages{{
    {Personage::GLOMPO, "Game/Personages/PLOMP"},
    {Personage::DOG, "Game/Personages/DOG"},
    {Personage::ENOT, "Game/Personages/ENOT"},
    {Personage::CAT, "Game/Personages/CAT"},
    {Personage::PIG, "Game/Personages/PIG"},
    {Personage::FOX, "Game/Personages/FOX"},
}};

// Gives a customer already standing at the counter, for the restore paths, which have no entry
// walk; null when the template did not load.
std::shared_ptr<BuyerController> AtCounter(Personage personage) {
    engine::GameObject* object = BuyerManager::PersonageLoader(personage);
    if (!object) return nullptr;
    object->GetTransform()->SetPosition(BuyerController::EndPosition);
    return std::make_shared<BuyerController>(personage, object);
}

}  // namespace

const OrderedTable<Personage, const char*, 6>& BuyerManager::_personages() { return kPersonages; }

BuyerManager::BuyerManager()
    : _usingPersonages{Personage::GLOMPO, Personage::DOG, Personage::ENOT,
                       Personage::CAT,    Personage::PIG, Personage::FOX} {}

engine::GameObject* BuyerManager::PersonageLoader(Personage personage) {
    const char* const* path = kPersonages.Find(personage);
    // Find gives a pointer to the stored path, null for a species with no entry, so a missing
    // entry and a failed load are logged as separate causes.
    if (!path) {
        engine::Debug::LogError("BuyerManager: no template for the species " + engine::EnumName(personage));
        return nullptr;
    }
    engine::GameObject* original = engine::Resources::Load<engine::GameObject>(*path);
    if (!original) {
        engine::Debug::LogError(std::string("BuyerManager: the customer template \"") + *path + "\" cannot be loaded");
        return nullptr;
    }
    return engine::Instantiate(original);
}

std::shared_ptr<BuyerController> BuyerManager::GenerateBuyer(Personage personage) {
    engine::GameObject* object = PersonageLoader(personage);
    return object ? std::make_shared<BuyerController>(personage, object) : nullptr;
}

std::shared_ptr<BuyerController> BuyerManager::GenerateBuyer() { return GenerateBuyer(PersonageGenerateUniqPersonage()); }

// The first draw is from all six species and later ones from five: after CAT the pool is GLOMPO,
// DOG, ENOT, PIG and FOX.
Personage BuyerManager::PersonageGenerateUniqPersonage() {
    std::vector<Personage> candidates = _usingPersonages;
    if (_lastPerosnage) {
        candidates = QLM::Utils::CopyList(_usingPersonages);
        std::erase(candidates, *_lastPerosnage);
    }
    const Personage drawn = QLM::Utils::GetRandomElement(candidates);
    // Recorded before the customer is built, so a species whose template fails to load is still
    // left out of the next draw.
    _lastPerosnage = drawn;
    return drawn;
}

void BuyerManager::SaveBuyer(BuyerController& buyer) {
    const ShopSceneController::SaveEnvironment record = buyer.Export();
    // The species is stored by its enumerator name, which LoadBayer parses back; renaming an
    // enumerator sends existing records to the fallback.
    engine::Prefs::SetString(kPersonageKey, engine::EnumName(record.Personage));
    engine::Prefs::SetString(kAnimationKey, record.Animation);
    engine::Prefs::SetString(kSkinKey, record.Skin);
    engine::Prefs::Save();
}

std::shared_ptr<BuyerController> BuyerManager::LoadBayer() {
    std::optional<Personage> personage;
    // All three keys must exist: a partly written record counts as none, and so does a species
    // name that does not parse.
    if (engine::Prefs::HasKey(kPersonageKey) && engine::Prefs::HasKey(kAnimationKey) && engine::Prefs::HasKey(kSkinKey))
        personage = engine::EnumParse<Personage>(engine::Prefs::GetString(kPersonageKey));
    if (!personage) {
        const Personage fallback = DataBase::NeedPotionData().Personage;
        engine::Debug::LogError("BuyerManager: no saved customer in \"" + std::string(kPersonageKey) + "\" (found \"" +
                                engine::Prefs::GetString(kPersonageKey, "<none>") + "\"); a new " +
                                engine::EnumName(fallback) + " stands at the counter");
        std::shared_ptr<BuyerController> buyer = AtCounter(fallback);
        // Only the fresh customer gets this step; one rebuilt from a record takes his clip and
        // skin from the saved values.
        if (buyer) TransformationManager::AdditionalConditions(*buyer);
        return buyer;
    }
    ShopSceneController::SaveEnvironment record;
    record.Personage = *personage;
    record.Animation = engine::Prefs::GetString(kAnimationKey);
    record.Skin = engine::Prefs::GetString(kSkinKey);
    return GenerateBuyerFromPreservation(record);
}

std::shared_ptr<BuyerController> BuyerManager::GenerateBuyerFromPreservation(
    const ShopSceneController::SaveEnvironment& record) {
    std::shared_ptr<BuyerController> buyer = AtCounter(record.Personage);
    if (!buyer) return nullptr;
    // An empty clip or skin is skipped, so the new object keeps the state its template gave it.
    if (!record.Animation.empty()) buyer->PlayAnimation(record.Animation);
    if (!record.Skin.empty()) buyer->SetSkin(record.Skin);
    return buyer;
}

}  // namespace game
