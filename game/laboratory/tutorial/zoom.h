#pragma once
// The hand pinches in or out on the spot ("Zoom_" + the type's name, one clip length per loop).
// Every build of its tween adds one more "Step Complete" line to each later loop end.
#include <cstdint>

#include "engine/core/vector.h"
#include "engine/data/enum_info.h"
#include "game/laboratory/tutorial/single_tween_primitive.h"

namespace game {

enum class ZoomType : std::int32_t { In = 0, Out = 1 };

class Zoom : public QLM_Tutorials::SingleTweenPrimitive<Zoom> {
public:
    static constexpr const char* kStepComplete = "Step Complete";

    Zoom(const engine::Vector3& tap_position, ZoomType type);
    Zoom(engine::Transform* target, ZoomType type);

    void DefineAnimation() override;
    void CreateTweens() override;
    // The hand becomes the parent's child.
    Zoom& SetParent(engine::Transform* value);

    engine::Vector3 tapPosition;
    ZoomType type = ZoomType::In;
};

}  // namespace game

template <>
struct engine::EnumInfo<game::ZoomType> {
    static constexpr engine::EnumEntry<game::ZoomType> entries[] = {{game::ZoomType::In, "In"},
                                                                    {game::ZoomType::Out, "Out"}};
};
