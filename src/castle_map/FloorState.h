#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// Where the map prince is: on one of the two floors, or in a scripted trip (stairs, rope, a
/// door) during which the child cannot steer him.
enum class FloorState : std::int32_t { FirstFloor = 0, SecondFloor = 1, Changing = 2 };

template <>
struct EnumNames<FloorState> {
    static constexpr std::pair<FloorState, const char*> items[] = {{FloorState::FirstFloor, "FirstFloor"},
                                                                   {FloorState::SecondFloor, "SecondFloor"},
                                                                   {FloorState::Changing, "Changing"}};
};

}  // namespace pc
