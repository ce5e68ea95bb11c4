#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {
namespace archery {

/// What the meadow's mole is doing (its own namespace: the kitchen's running mouse has a
/// MouseState of its own).
enum class MouseState : std::int32_t {
    WalkDown = 0,  ///< digging
    DownIdle = 1,  ///< resting underground
    UpIdle = 2,
    WalkUp = 3,
    Down = 4,
    WaitEnd = 5,  ///< out of the ground, waiting to be reset
};

}  // namespace archery

template <>
struct EnumNames<archery::MouseState> {
    static constexpr std::pair<archery::MouseState, const char*> items[] = {
        {archery::MouseState::WalkDown, "WalkDown"}, {archery::MouseState::DownIdle, "DownIdle"},
        {archery::MouseState::UpIdle, "UpIdle"},     {archery::MouseState::WalkUp, "WalkUp"},
        {archery::MouseState::Down, "Down"},         {archery::MouseState::WaitEnd, "WaitEnd"}};
};

}  // namespace pc
