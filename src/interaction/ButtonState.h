#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// Where a hot-spot is in its cycle. Pressed waits for the prop's Reset; there is no way from
/// Pressed straight back to Appear.
enum class ButtonState : std::int32_t { Appear = 0, Disappear = 1, Pressed = 2 };

template <>
struct EnumNames<ButtonState> {
    static constexpr std::pair<ButtonState, const char*> items[] = {
        {ButtonState::Appear, "Appear"}, {ButtonState::Disappear, "Disappear"}, {ButtonState::Pressed, "Pressed"}};
};

}  // namespace pc
