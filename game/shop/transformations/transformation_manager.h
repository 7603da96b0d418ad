#pragma once
// Picks the transformation of the current order, dresses a customer before he walks in, and the
// seller's reaction hook. For now every potion of the cycle gets one stand-in script: the customer
// drinks, the seller reacts once, and the customers of the potions that take them off stage leave
// it; the skin rule dresses nobody.
#include <functional>
#include <memory>

#include "engine/core/transform.h"
#include "game/data/name.h"
#include "game/data/ordered_table.h"
#include "game/shop/transformations/base_transformation.h"

namespace game {

class BuyerController;

class TransformationManager {
public:
    using Factory = std::unique_ptr<BaseTransformation> (*)(engine::Transform* personage);

    // The stand-in script of every row.
    class StandInTransformation : public BaseTransformation {
    public:
        using BaseTransformation::BaseTransformation;
        engine::Routine TransformationLogic() override;
    };

    static const OrderedTable<Name, Factory, 23>& Data();

    // The transformation of DataBase::NeedPotion() on that customer; throws GameDataException (key
    // not found) for a potion without a row.
    static std::unique_ptr<BaseTransformation> Transformation(engine::Transform* personage);
    // May dress the customer just generated for the order before he walks in.
    static void AdditionalConditions(BuyerController& buyer);
    // The seller's one reaction at the moment the change shows.
    static void Reaction();
};

class TransformationManagerUtils {
public:
    static engine::Transform* GetAccessoryTransform(engine::Transform* personage);
};

// Effect and figure templates under "Game/Transformation/", loaded anew on every call.
class TransformationPersonageLoader {
public:
    static engine::GameObject* Load(const std::string& name);
    static engine::GameObject* GetDino() { return Load("Dino"); }
    static engine::GameObject* GetGhost() { return Load("Ghost"); }
    static engine::GameObject* GetPumpkin() { return Load("Pumpkin"); }
    static engine::GameObject* GetFire() { return Load("Fire"); }
    static engine::GameObject* GetLight() { return Load("Light"); }
    static engine::GameObject* GetElectra() { return Load("Electra"); }
};

}  // namespace game
