#pragma once
// Per-aspect positions and scales of a UI rectangle, applied on its first frame. The row values
// are absolute values of the parameter, not increments.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/enum_info.h"
#include "engine/data/reflect.h"

namespace engine {
class RectTransform;
}

namespace game::Kivra {

enum class PARAM { POS_X = 0, POS_Y = 1, SCALE_X = 2, SCALE_Y = 3 };
enum class ORTOSIZE { _3x4 = 0, _16x9 = 1, _18x9 = 2 };

struct Data {
    PARAM Param = PARAM::POS_X;
    bool IsOffsetFor4x3Active = false;
    float OffsetFor4x3 = 0;
    bool IsOffsetFor16x9Active = false;
    float OffsetFor16x9 = 0;
    bool IsOffsetFor18x9Active = false;
    float OffsetFor18x9 = 0;

    void Reflect(engine::FieldVisitor& f) {
        f("Param", Param);
        f("IsOffsetFor4x3Active", IsOffsetFor4x3Active);
        f("OffsetFor4x3", OffsetFor4x3);
        f("IsOffsetFor16x9Active", IsOffsetFor16x9Active);
        f("OffsetFor16x9", OffsetFor16x9);
        f("IsOffsetFor18x9Active", IsOffsetFor18x9Active);
        f("OffsetFor18x9", OffsetFor18x9);
    }
};

class OffsetData : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override { f("Data", Data); }
    void Start() override;

    // A later row for the same parameter replaces an earlier one; a parameter without a value for
    // the screen's class keeps the rectangle's own.
    static void SetData(const std::vector<Kivra::Data>& data, engine::RectTransform* rect);
    // The main camera's class: an aspect of exactly 2 is 18:9, aspect values 130 to 140 are 4:3,
    // every other screen 16:9.
    static ORTOSIZE GetSize();

    std::vector<Kivra::Data> Data;
};

}  // namespace game::Kivra

template <>
struct engine::EnumInfo<game::Kivra::PARAM> {
    using P = game::Kivra::PARAM;
    static constexpr EnumEntry<P> entries[] = {
        {P::POS_X, "POS_X"}, {P::POS_Y, "POS_Y"}, {P::SCALE_X, "SCALE_X"}, {P::SCALE_Y, "SCALE_Y"}};
};

template <>
struct engine::EnumInfo<game::Kivra::ORTOSIZE> {
    using O = game::Kivra::ORTOSIZE;
    static constexpr EnumEntry<O> entries[] = {{O::_3x4, "_3x4"}, {O::_16x9, "_16x9"}, {O::_18x9, "_18x9"}};
};
