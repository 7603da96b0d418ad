/*
 * Folds the rows into a table of parameter by screen class, picks the column for the main camera,
 * and writes position and scale together.
 */
#include "game/navigation/offset_data.h"

#include <array>
#include <optional>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/navigation/aspect.h"

namespace game::Kivra {

void OffsetData::Start() {
    // An object without a RectTransform, or with no rows, is left untouched.
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (rect && !Data.empty()) SetData(Data, rect);
}

void OffsetData::SetData(const std::vector<Kivra::Data>& data, engine::RectTransform* rect) {
    if (!rect) return;
    // values[param][class], empty where no row switches it on.
    std::array<std::array<std::optional<float>, 3>, 4> values{};
    for (const Kivra::Data& row : data) {
        // A row replaces all three columns, including those it leaves off: after a POS_X row with
        // only 4:3 on, a second with only 16:9 on leaves 4:3 empty.
        auto& v = values.at(static_cast<size_t>(row.Param));
        // The column order must match the values of ORTOSIZE, which index it below.
        v[0] = row.IsOffsetFor4x3Active ? std::optional(row.OffsetFor4x3) : std::nullopt;
        v[1] = row.IsOffsetFor16x9Active ? std::optional(row.OffsetFor16x9) : std::nullopt;
        v[2] = row.IsOffsetFor18x9Active ? std::optional(row.OffsetFor18x9) : std::nullopt;
    }
    const auto size = static_cast<size_t>(GetSize());
    auto value = [&](PARAM p) { return values[static_cast<size_t>(p)][size]; };
    // An empty value keeps what the rectangle has: its anchored position, so a row for one axis
    // never moves it along the other.
    const engine::Vector2 position = rect->AnchoredPosition();
    const engine::Vector3 scale = rect->LocalScale();
    rect->SetAnchoredPosition({value(PARAM::POS_X).value_or(position.x), value(PARAM::POS_Y).value_or(position.y)});
    rect->SetLocalScale({value(PARAM::SCALE_X).value_or(scale.x), value(PARAM::SCALE_Y).value_or(scale.y), 0});
}

ORTOSIZE OffsetData::GetSize() {
    engine::Camera* camera = engine::Camera::Main();
    const float aspect = camera ? camera->Aspect() : 0;
    // The comparison is exact: 2160 by 1080 gives 2, while 2340 by 1080, about 2.17, falls through
    // to 16:9.
    if (aspect == 2.0f) return ORTOSIZE::_18x9;
    if (ClassifyAspect(aspect) == AspectClass::FourByThree) return ORTOSIZE::_3x4;
    return ORTOSIZE::_16x9;
}

}  // namespace game::Kivra
