#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// What lies on the cutting board for him to cut.
enum class FruitKind : std::int32_t { Apple = 0, Onion = 1, Radish = 2 };

template <>
struct EnumNames<FruitKind> {
    static constexpr std::pair<FruitKind, const char*> items[] = {
        {FruitKind::Apple, "Apple"}, {FruitKind::Onion, "Onion"}, {FruitKind::Radish, "Radish"}};
};

}  // namespace pc
