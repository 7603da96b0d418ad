#pragma once
// An item with its ingredient kind. Immutable.
#include "game/data/name.h"
#include "game/data/type_of_ingridient.h"

namespace game {

class Ingridient {
public:
    constexpr Ingridient(Name name, TypeOfIngridient type) : name_(name), type_(type) {}
    constexpr Name GetName() const { return name_; }
    constexpr TypeOfIngridient GetTypeOfIngredient() const { return type_; }

private:
    Name name_;
    TypeOfIngridient type_;
};

}  // namespace game
