#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// Control: the child steers him and hot-spots may show. WalkTo: he walks to a prop on his own.
/// Action: he performs an action and hot-spots hide.
enum class PrinceState : std::int32_t { Control = 0, WalkTo = 1, Action = 2 };

template <>
struct EnumNames<PrinceState> {
    static constexpr std::pair<PrinceState, const char*> items[] = {
        {PrinceState::Control, "Control"}, {PrinceState::WalkTo, "WalkTo"}, {PrinceState::Action, "Action"}};
};

}  // namespace pc
