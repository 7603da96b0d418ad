#pragma once
// Picks the transformation of the current order, dresses a customer before he walks in, and the
// seller's reaction hook. The 23 scripts come in four families, each defined in its own header:
// accessories, elementals, replacement figures and direct effects.
#include <memory>

#include "engine/core/transform.h"
#include "game/data/name.h"
#include "game/data/ordered_table.h"
#include "game/shop/transformations/base_transformation.h"
#include "game/shop/transformations/transformation_manager_utils.h"
#include "game/shop/transformations/transformation_personage_loader.h"

namespace game {

class BuyerController;

class TransformationManager {
public:
    using Factory = std::unique_ptr<BaseTransformation> (*)(engine::Transform* personage, Name potion);

    // ---- the scripts (accessory_transformation.h) ----
    class AccessoryTransformation;
    class HairTransformation;
    class LipsTransformation;
    class BeardTransformation;
    class MustacheTransformation;
    class EyesTransformation;
    class TattooTransformation;
    // ---- (elemental_transformation.h) ----
    class ElementalTransformation;
    class ElementalEarthTransformation;
    class ElementalFireTransformation;
    class ElementalIceTransformation;
    class ElementalElectricTransformation;
    class ElementalWaterTransformation;
    // ---- (super_transformation.h) ----
    class SuperTransformation;
    class SuperMagicTransformation;
    class DressingTransformation;
    class GhostTransformation;
    // ---- (direct_transformations.h) ----
    class ColorTransformation;
    class LevitationTransformation;
    class YoungTransformation;
    class ColdsTransformation;
    class AntipyreticTransformation;
    class FireflyTransformation;
    class LifeForceTransformation;
    class DragonBreathTransformation;
    class ElectraTransformation;

    // The creation function of each potion's script: 23 rows, one per potion that has a script.
    static const OrderedTable<Name, Factory, 23>& Data();

    // The transformation of DataBase::NeedPotion() on that customer.
    static std::unique_ptr<BaseTransformation> Transformation(engine::Transform* personage);
    // The transformation of `potion`; one without a row is logged and gets a plain script (take,
    // drink, one reaction), so the shop hands over and walks the customer out.
    static std::unique_ptr<BaseTransformation> Transformation(engine::Transform* personage, Name potion);
    // Dresses the customer just generated for the order before he walks in: a plomp's skin is
    // drawn, and the youth elixir's pig comes as the grandmother.
    static void AdditionalConditions(BuyerController& buyer);
    // The seller's one reaction at the moment the change shows.
    static void Reaction();
};

}  // namespace game
