#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// The way out a castle-map door button offers (stored by value in the map's content).
enum class ButtonType : std::int32_t {
    Stairs = 0,
    Stable = 1,
    Armour = 2,
    Bedroom = 3,
    Kitchen = 4,
    Archery = 5,
    Hunting = 6,
    RopeDown = 7,
    RopeUp = 8,
    StairsDown = 9,
};

template <>
struct EnumNames<ButtonType> {
    static constexpr std::pair<ButtonType, const char*> items[] = {
        {ButtonType::Stairs, "Stairs"},        {ButtonType::Stable, "Stable"},     {ButtonType::Armour, "Armour"},
        {ButtonType::Bedroom, "Bedroom"},      {ButtonType::Kitchen, "Kitchen"},   {ButtonType::Archery, "Archery"},
        {ButtonType::Hunting, "Hunting"},      {ButtonType::RopeDown, "RopeDown"}, {ButtonType::RopeUp, "RopeUp"},
        {ButtonType::StairsDown, "StairsDown"}};
};

}  // namespace pc
