#pragma once
// A potion category with its potions, from an earlier data design; nothing reads it.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "game/data/category_potion.h"
#include "game/data/name.h"

namespace game {

class Category : public engine::Behaviour {
public:
    Category() = default;
    Category(CategoryPotion category, std::vector<game::Name> potions)
        : category_(category), potions_(std::move(potions)) {}

    CategoryPotion GetCategory() const { return category_; }
    const std::vector<game::Name>& GetPotions() const { return potions_; }

    void Reflect(engine::FieldVisitor& f) override {
        f("category", category_);
        f("potions", potions_);
    }

private:
    CategoryPotion category_ = CategoryPotion::PotionsOfHealth;
    std::vector<game::Name> potions_;
};

}  // namespace game
