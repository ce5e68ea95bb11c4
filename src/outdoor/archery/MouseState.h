#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// What the meadow's mole is doing.
enum class MouseState : std::int32_t {
    WalkDown = 0,  ///< digging
    DownIdle = 1,  ///< resting underground
    UpIdle = 2,
    WalkUp = 3,
    Down = 4,
    WaitEnd = 5,  ///< out of the ground, waiting to be reset
};

template <>
struct EnumNames<MouseState> {
    static constexpr std::pair<MouseState, const char*> items[] = {
        {MouseState::WalkDown, "WalkDown"}, {MouseState::DownIdle, "DownIdle"}, {MouseState::UpIdle, "UpIdle"},
        {MouseState::WalkUp, "WalkUp"},     {MouseState::Down, "Down"},         {MouseState::WaitEnd, "WaitEnd"}};
};

}  // namespace pc
