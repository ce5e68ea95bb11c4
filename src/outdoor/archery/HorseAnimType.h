#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// The kind of a horse ride; its name is also the ride animation's state.
enum class HorseAnimType : std::int32_t {
    Up = 0,    ///< mount and ride
    Jump = 1,  ///< a jump without riding
};

template <>
struct EnumNames<HorseAnimType> {
    static constexpr std::pair<HorseAnimType, const char*> items[] = {{HorseAnimType::Up, "Up"},
                                                                      {HorseAnimType::Jump, "Jump"}};
};

}  // namespace pc
