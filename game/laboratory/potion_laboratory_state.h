/*
 * Ten touch modes with fixed 32-bit numbers, plus the table that pairs each mode with its own
 * spelling as text.
 */
#pragma once
// What touches do in a laboratory scene (the live one and the older one share it).
#include <cstdint>

#include "engine/data/enum_info.h"

namespace game {

// Zero is a real mode: a value-initialised state reads as PUT_INGRID_TO_CONTAINER, so NONE has to
// be assigned explicitly.
enum class PotionLaboratoryState : std::int32_t {
    PUT_INGRID_TO_CONTAINER = 0,
    CHOICE_MORTAN = 1,
    TOUCH_TO_MORTAN = 2,
    TOUCH_TO_GRINDER = 3,
    CHOICE_INSTRUMENT = 4,
    PUT_INGRID_TO_VAT_2_PLUS = 5,
    PUT_INGRID_TO_VAT = 6,
    TOUCH_TO_SYMBOL = 7,
    TOUCH_TO_DRAGON = 8,
    NONE = 9,
};

}  // namespace game

template <>
struct engine::EnumInfo<game::PotionLaboratoryState> {
    using S = game::PotionLaboratoryState;
    // A new enumerator needs its row added here too; the compiler does not tie the two lists
    // together.
    static constexpr engine::EnumEntry<S> entries[] = {
        {S::PUT_INGRID_TO_CONTAINER, "PUT_INGRID_TO_CONTAINER"},
        {S::CHOICE_MORTAN, "CHOICE_MORTAN"},
        {S::TOUCH_TO_MORTAN, "TOUCH_TO_MORTAN"},
        {S::TOUCH_TO_GRINDER, "TOUCH_TO_GRINDER"},
        {S::CHOICE_INSTRUMENT, "CHOICE_INSTRUMENT"},
        {S::PUT_INGRID_TO_VAT_2_PLUS, "PUT_INGRID_TO_VAT_2_PLUS"},
        {S::PUT_INGRID_TO_VAT, "PUT_INGRID_TO_VAT"},
        {S::TOUCH_TO_SYMBOL, "TOUCH_TO_SYMBOL"},
        {S::TOUCH_TO_DRAGON, "TOUCH_TO_DRAGON"},
        {S::NONE, "NONE"},
    };
};
