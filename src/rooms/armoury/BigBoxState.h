#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// The chest's lid: shut, open, or on its way (taps are lost then).
enum class BigBoxState : std::int32_t { Close = 0, Open = 1, Change = 2 };

template <>
struct EnumNames<BigBoxState> {
    static constexpr std::pair<BigBoxState, const char*> items[] = {
        {BigBoxState::Close, "Close"}, {BigBoxState::Open, "Open"}, {BigBoxState::Change, "Change"}};
};

}  // namespace pc
