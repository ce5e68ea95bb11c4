/*
 * Lists the stages of a hanging prop together with their text names.
 */
#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

// A tap takes Hang to Shake; Shake returns to Hang by itself or goes on to Fall, and Disappear
// follows a landing.
enum class ShakeState : std::int32_t { Hang = 0, Shake = 1, Fall = 2, Disappear = 3 };

template <>
struct EnumNames<ShakeState> {
    static constexpr std::pair<ShakeState, const char*> items[] = {{ShakeState::Hang, "Hang"},
                                                                   {ShakeState::Shake, "Shake"},
                                                                   {ShakeState::Fall, "Fall"},
                                                                   {ShakeState::Disappear, "Disappear"}};
};

}  // namespace pc
