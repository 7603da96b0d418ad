#pragma once
// A light as data (the 2D scenes use lights as glows the back end may draw).
#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/data/enum_info.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };

template <>
struct EnumInfo<LightType> {
    static constexpr EnumEntry<LightType> entries[] = {{LightType::Spot, "Spot"},
                                                       {LightType::Directional, "Directional"},
                                                       {LightType::Point, "Point"},
                                                       {LightType::Area, "Area"}};
};

class Light : public Behaviour {
public:
    void Reflect(FieldVisitor& f) override;

    LightType type = LightType::Point;
    Color color = Color::White;
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
};

}  // namespace engine
