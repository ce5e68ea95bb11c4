#pragma once
#include "platform/scene/EnumNames.h"

namespace pc {

/// What a tween does at its end: stop, start over, or run back the other way.
enum class LoopType { None, Loop, PingPong };

template <>
struct EnumNames<LoopType> {
    static constexpr std::pair<LoopType, const char*> items[] = {
        {LoopType::None, "none"}, {LoopType::Loop, "loop"}, {LoopType::PingPong, "pingPong"}};
};

}  // namespace pc
