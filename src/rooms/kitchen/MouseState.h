#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// The running mouse: in a hole, running, or stopped to look around.
enum class MouseState : std::int32_t { Stop = 0, Run = 1, Look = 2 };

template <>
struct EnumNames<MouseState> {
    static constexpr std::pair<MouseState, const char*> items[] = {
        {MouseState::Stop, "Stop"}, {MouseState::Run, "Run"}, {MouseState::Look, "Look"}};
};

}  // namespace pc
