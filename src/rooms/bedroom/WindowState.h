#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// The bedroom window: its state names are also the window animator's states.
enum class WindowState : std::int32_t { Open = 0, Close = 1 };

template <>
struct EnumNames<WindowState> {
    static constexpr std::pair<WindowState, const char*> items[] = {{WindowState::Open, "Open"},
                                                                    {WindowState::Close, "Close"}};
};

}  // namespace pc
