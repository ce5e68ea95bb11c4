#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// Where the rope basket is: at the top (second floor), at the bottom (first floor), or moving.
enum class RopeState : std::int32_t { Up = 0, Down = 1, Change = 2 };

template <>
struct EnumNames<RopeState> {
    static constexpr std::pair<RopeState, const char*> items[] = {
        {RopeState::Up, "Up"}, {RopeState::Down, "Down"}, {RopeState::Change, "Change"}};
};

}  // namespace pc
