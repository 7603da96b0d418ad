/*
 * Turns potion names, grouped by page template, into one flat lookup and copies templates out of
 * it on request. Awake writes the lookup from the reflected template fields and GetPage only reads
 * it, so a loader has to be awake, with its fields already filled, before the first request.
 */
#include "game/shop/page_loader.h"

#include <initializer_list>
#include <utility>

#include "engine/data/enum_info.h"
#include "engine/data/instantiate.h"
#include "game/data/game_data_exception.h"
#include "game/shop/page.h"

namespace game {

void PageLoader::Reflect(engine::FieldVisitor& f) {
    f("PotionOfHealth", PotionOfHealth);
    f("PotionOfMagicEffect", PotionOfMagicEffect);
    f("PotionOfTransformation", PotionOfTransformation);
    f("Hair", Hair);
    f("Eye", Eye);
    f("Tattoo", Tattoo);
    f("Lips", Lips);
    f("Mustache", Mustache);
    f("Beard", Beard);
    f("Color", Color);
}

// Keeping the map inside the function means it is built at the first call, not during static
// initialisation, whose order across source files is not fixed.
std::map<game::Name, engine::Ref<engine::GameObject>>& PageLoader::_data() {
    static std::map<game::Name, engine::Ref<engine::GameObject>> data;
    return data;
}

void PageLoader::Awake() {
    using N = game::Name;
    const std::pair<engine::Ref<engine::GameObject>, std::initializer_list<N>> pages[] = {
        {PotionOfHealth, {N::ElixirForColds, N::ElixirAntipyretic, N::ElixirOfLifeForce, N::ElixirYouth}},
        {PotionOfMagicEffect,
         {N::LevitationPotion, N::PotionOfTheFirefly, N::PotionOfTheDragonsBreath, N::Electra,
          N::TransformationsDressings, N::ElixirSuperMagic, N::GhostPotion, N::FairyPotion}},
        {PotionOfTransformation,
         {N::Elementalarth, N::ElementalOfFire, N::ElementalOfIce, N::ElementalWater, N::ElementalOfElectricDischarge}},
        {Mustache, {N::Mustache_1, N::Mustache_2, N::Mustache_3}},
        {Hair, {N::Hair_1, N::Hair_2, N::Hair_3, N::Hair_4, N::Hair_5, N::Hair_6, N::Hair_7}},
        {Lips, {N::Month_1, N::Month_2, N::Month_3, N::Month_4}},
        {Beard, {N::Beard_1, N::Beard_2, N::Beard_3, N::Beard_4, N::Beard_5}},
        {Eye, {N::EYES_1, N::EYES_2, N::EYES_3, N::EYES_4, N::EYES_5, N::EYES_6, N::EYES_7}},
        {Tattoo, {N::TATTOO_1, N::TATTOO_2, N::TATTOO_3, N::TATTOO_4, N::TATTOO_5, N::TATTOO_6, N::TATTOO_7}},
        {Color, {N::COLOR_RED, N::COLOR_BLUE, N::COLOR_GREEN, N::COLOR_BLACK, N::COLOR_PINK}},
    };
    auto& data = _data();
    data.clear();
    // Every name gets its own entry, so the three Mustache names all lead to one template. A name
    // listed in two groups would keep the later group's template.
    for (const auto& [page, names] : pages)
        for (N name : names) data[name] = page;
}

// Failure takes two forms: an unlisted name throws, while a listed name whose template field is
// unset, or whose copy has no Page component, gives null. Callers have to allow for both.
Page* PageLoader::GetPage(game::Name potion) {
    auto it = _data().find(potion);
    if (it == _data().end())
        throw GameDataException("The given key '" + engine::EnumName(potion) + "' was not present in the dictionary.");
    engine::GameObject* original = it->second.Get();
    engine::GameObject* copy = original ? engine::Instantiate(original) : nullptr;
    return copy ? copy->GetComponent<Page>() : nullptr;
}

}  // namespace game
