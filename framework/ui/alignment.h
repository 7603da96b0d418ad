#pragma once
// Pins its object to an edge or the centre of the camera's view, with offsets in world units (or,
// centre-relative, in fractions of the half view). Applied on creation, or on the first frame
// when `awakeApply` is off; z is always kept.
#include "engine/core/vector.h"
#include "engine/data/enum_info.h"
#include "framework/ui/alignment_base.h"

namespace QLM {

class Alignment : public AlignmentBase {
public:
    enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3, centerRelative = 4 };
    enum class hAlignment { none = 0, left = 1, center = 2, right = 3, centerRelative = 4 };

    void Reflect(engine::FieldVisitor& f) override;
    void SetAlignment() override;
    static engine::Vector3 CalculatePosition(const engine::Vector3& current, const engine::Camera* camera, hAlignment horizontal,
                                             vAlignment vertical, float xOffset, float yOffset);
    // The offsets that put an object at `position` with these alignments.
    static engine::Vector2 CalculateOffsetForPosition(const engine::Vector3& position, const engine::Camera* camera,
                                                      hAlignment horizontal, vAlignment vertical);
    // The position of `current` on the edges min..max around `centre` (x, y; z kept).
    static engine::Vector3 Place(const engine::Vector3& current, const engine::Vector3& min, const engine::Vector3& centre,
                                 const engine::Vector3& max, hAlignment horizontal, vAlignment vertical, float xOffset,
                                 float yOffset);
    // Obsolete: switches both axes to centre-relative with the offsets that keep the object where it is.
    void GetRelativePosition();

    bool relative = false;  // obsolete: both axes centre-relative
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
};

}  // namespace QLM

template <>
struct engine::EnumInfo<QLM::Alignment::vAlignment> {
    using V = QLM::Alignment::vAlignment;
    static constexpr EnumEntry<V> entries[] = {
        {V::none, "none"}, {V::top, "top"}, {V::center, "center"}, {V::bottom, "bottom"}, {V::centerRelative, "centerRelative"}};
};
template <>
struct engine::EnumInfo<QLM::Alignment::hAlignment> {
    using H = QLM::Alignment::hAlignment;
    static constexpr EnumEntry<H> entries[] = {
        {H::none, "none"}, {H::left, "left"}, {H::center, "center"}, {H::right, "right"}, {H::centerRelative, "centerRelative"}};
};
