#pragma once
// The format of the text tables; none switches text tables off.
#include <cstdint>

#include "engine/data/enum_info.h"

namespace QLM {

enum class TextFormat : std::uint8_t {
    none = 0,
    JsonSingleRoot = 1,
    XmlSingleRoot = 2,
    Obsolete = 3,  // the legacy comma-separated form
    JsonSeveralRoot = 4,
    XmlSeveralRoot = 5,
};

}  // namespace QLM

template <>
struct engine::EnumInfo<QLM::TextFormat> {
    using F = QLM::TextFormat;
    static constexpr EnumEntry<F> entries[] = {
        {F::none, "none"},         {F::JsonSingleRoot, "JsonSingleRoot"},   {F::XmlSingleRoot, "XmlSingleRoot"},
        {F::Obsolete, "Obsolete"}, {F::JsonSeveralRoot, "JsonSeveralRoot"}, {F::XmlSeveralRoot, "XmlSeveralRoot"},
    };
};
