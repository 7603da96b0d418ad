#pragma once
// A potion record of an earlier data design; only the seed lists of InitDB hold any.
#include <cstdint>

#include "game/data/name.h"

namespace game {

class Potion {
public:
    constexpr Potion(Name name, std::int32_t amount, bool isOpened, Name mainIngridient,
                     std::int32_t countOtherIngridient)
        : name_(name),
          amount_(amount),
          isOpened_(isOpened),
          mainIngridient_(mainIngridient),
          countOtherIngridient_(countOtherIngridient) {}

    constexpr Name GetName() const { return name_; }
    constexpr std::int32_t GetAmount() const { return amount_; }
    constexpr std::int32_t GetCountOtherIngridient() const { return countOtherIngridient_; }
    constexpr bool IsOpened() const { return isOpened_; }
    constexpr Name MainIngridient() const { return mainIngridient_; }
    // Without any bound.
    constexpr void AddCount(std::int32_t count) { amount_ += count; }

private:
    Name name_;
    std::int32_t amount_;
    bool isOpened_;
    Name mainIngridient_;
    std::int32_t countOtherIngridient_;
};

}  // namespace game
