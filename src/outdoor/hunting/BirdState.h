#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// The woodpecker's two states; stored in scenes as numbers.
enum class BirdState : std::int32_t { Wait = 0, Fly = 1 };

template <>
struct EnumNames<BirdState> {
    static constexpr std::pair<BirdState, const char*> items[] = {{BirdState::Wait, "Wait"}, {BirdState::Fly, "Fly"}};
};

}  // namespace pc
