#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// Which of the three soups the prince tastes (the bowl he takes from the shelf).
enum class SoupKind : std::int32_t { Soup1 = 0, Soup2 = 1, Soup3 = 2 };

template <>
struct EnumNames<SoupKind> {
    static constexpr std::pair<SoupKind, const char*> items[] = {
        {SoupKind::Soup1, "Soup1"}, {SoupKind::Soup2, "Soup2"}, {SoupKind::Soup3, "Soup3"}};
};

}  // namespace pc
