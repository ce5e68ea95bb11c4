#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// What a SpriteAnimation does after its last frame: nothing special (loops when asked), hide
/// the sprite, or stop on frame 0.
enum class LastFrameType : std::int32_t { Null = 0, Empty = 1, FirstFrame = 2 };

template <>
struct EnumNames<LastFrameType> {
    static constexpr std::pair<LastFrameType, const char*> items[] = {
        {LastFrameType::Null, "Null"}, {LastFrameType::Empty, "Empty"}, {LastFrameType::FirstFrame, "FirstFrame"}};
};

}  // namespace pc
