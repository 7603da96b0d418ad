#pragma once
// Pins its object to an edge or the centre of the screen's safe area (or, without
// `relativeSafeArea`, of the camera's view), with offsets in world units. Applied on creation, or
// on the first frame when `awakeApply` is off; z is always kept.
#include "engine/core/vector.h"
#include "engine/data/enum_info.h"
#include "framework/ui/alignment_base.h"

namespace QLM {

class SafeAreaAlignment : public AlignmentBase {
public:
    enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3 };
    enum class hAlignment { none = 0, left = 1, center = 2, right = 3 };

    void Reflect(engine::FieldVisitor& f) override;
    void SetAlignment() override;
    static engine::Vector3 CalculatePosition(const engine::Vector3& current, const engine::Camera* camera, hAlignment horizontal,
                                             vAlignment vertical, float xOffset, float yOffset, bool relativeSafeArea);
    // Always against the camera's view.
    static engine::Vector2 CalculateOffsetForPosition(const engine::Vector3& position, const engine::Camera* camera,
                                                      hAlignment horizontal, vAlignment vertical);

    bool relativeSafeArea = true;
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
};

}  // namespace QLM

template <>
struct engine::EnumInfo<QLM::SafeAreaAlignment::vAlignment> {
    using V = QLM::SafeAreaAlignment::vAlignment;
    static constexpr EnumEntry<V> entries[] = {{V::none, "none"}, {V::top, "top"}, {V::center, "center"}, {V::bottom, "bottom"}};
};
template <>
struct engine::EnumInfo<QLM::SafeAreaAlignment::hAlignment> {
    using H = QLM::SafeAreaAlignment::hAlignment;
    static constexpr EnumEntry<H> entries[] = {{H::none, "none"}, {H::left, "left"}, {H::center, "center"}, {H::right, "right"}};
};
