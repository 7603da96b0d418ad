#pragma once
// The game's sorting layers by member name; a member's name is the sorting layer's name.
#include <cstdint>
#include <string>

#include "engine/data/enum_info.h"

namespace game {

enum class Layer : std::int32_t {
    Down = 0,
    Default = 1,
    Background = 2,
    FarLayer = 3,
    MiddleLayer = 4,
    NearLayer = 5,
    Canvas = 6,
};

}  // namespace game

template <>
struct engine::EnumInfo<game::Layer> {
    static constexpr engine::EnumEntry<game::Layer> entries[] = {
        {game::Layer::Down, "Down"},           {game::Layer::Default, "Default"},
        {game::Layer::Background, "Background"}, {game::Layer::FarLayer, "FarLayer"},
        {game::Layer::MiddleLayer, "MiddleLayer"}, {game::Layer::NearLayer, "NearLayer"},
        {game::Layer::Canvas, "Canvas"},
    };
};

namespace game {

// The sorting layer's name.
inline std::string LayerName(Layer layer) { return engine::EnumName(layer); }

}  // namespace game
