#pragma once
// How a scene switch fades: Default takes the settings' method, Tween fades over the given
// duration, None switches without a fade.
#include "engine/data/enum_info.h"

namespace QLM {

enum class TransitionMethod { Default = 0, Tween = 1, None = 2 };

}  // namespace QLM

template <>
struct engine::EnumInfo<QLM::TransitionMethod> {
    using M = QLM::TransitionMethod;
    static constexpr EnumEntry<M> entries[] = {{M::Default, "Default"}, {M::Tween, "Tween"}, {M::None, "None"}};
};
