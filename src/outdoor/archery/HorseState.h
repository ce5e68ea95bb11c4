#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// Where the meadow's horse ride is.
enum class HorseState : std::int32_t {
    Control = 0,      ///< the child steers
    LostControl = 1,  ///< thrown off, waiting to put the horse back
    Wait = 2,         ///< standing, a ride may start
};

template <>
struct EnumNames<HorseState> {
    static constexpr std::pair<HorseState, const char*> items[] = {
        {HorseState::Control, "Control"}, {HorseState::LostControl, "LostControl"}, {HorseState::Wait, "Wait"}};
};

}  // namespace pc
