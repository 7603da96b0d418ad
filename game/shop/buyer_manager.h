#pragma once
// Makes the customers of the shop (by species, or a random species other than the last drawn)
// and keeps the customer of the running order in the preference store across the laboratory.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "game/data/ordered_table.h"
#include "game/data/personage.h"
#include "game/shop/buyer_controller.h"
#include "game/shop/shop_scene_controller.h"

namespace game {

class BuyerManager {
public:
    static constexpr const char* kPersonageKey = "BuyerController.Personage";
    static constexpr const char* kAnimationKey = "BuyerController.Animation";
    static constexpr const char* kSkinKey = "BuyerController.Skin";

    static const OrderedTable<Personage, const char*, 6>& _personages();

    BuyerManager();

    // The species' template, instantiated where it places itself; null (the path logged) when it
    // cannot be loaded.
    static engine::GameObject* PersonageLoader(Personage personage);
    // A new customer of that species; null when his template cannot be loaded.
    std::shared_ptr<BuyerController> GenerateBuyer(Personage personage);
    std::shared_ptr<BuyerController> GenerateBuyer();
    // A random species, never the one drawn just before.
    Personage PersonageGenerateUniqPersonage();

    // Writes the customer's three keys and saves the store.
    static void SaveBuyer(BuyerController& buyer);
    // The saved customer, rebuilt at the counter. Keys that are missing or name no species are
    // logged, and a fresh customer of the order's species stands there instead.
    static std::shared_ptr<BuyerController> LoadBayer();
    static std::shared_ptr<BuyerController> GenerateBuyerFromPreservation(const ShopSceneController::SaveEnvironment& record);

private:
    std::vector<Personage> _usingPersonages;
    std::optional<Personage> _lastPerosnage;
};

}  // namespace game
