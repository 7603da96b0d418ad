#pragma once
// One inventory row (DataBase::DataBaseValue): the item, its stock and a flag stored with it that
// no operation of the game reads. Stored in "main_db" as {"name":<number>,"amount":<int>,"status":<bool>}.
#include <cstdint>

#include "game/data/name.h"

namespace game {

class DataBaseValue {
public:
    constexpr DataBaseValue(Name name, std::int32_t amount, bool status)
        : name_(name), amount_(amount), status_(status) {}

    constexpr Name GetName() const { return name_; }
    constexpr std::int32_t GetAmount() const { return amount_; }
    constexpr bool GetStatus() const { return status_; }

    // Adds the signed amount only when the stock stays 0 or more; otherwise leaves the row as it is.
    constexpr void Replenish(std::int32_t amount) {
        long long result = static_cast<long long>(amount_) + amount;
        if (result >= 0 && result <= INT32_MAX) amount_ = static_cast<std::int32_t>(result);
    }
    constexpr void ChangeStatus(bool status) { status_ = status; }

    friend constexpr bool operator==(const DataBaseValue&, const DataBaseValue&) = default;

private:
    Name name_;
    std::int32_t amount_;
    bool status_;
};

}  // namespace game
