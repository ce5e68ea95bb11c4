/*
 * Names the two outcomes of a tasting; KIT_Prince hands the number to its animator as SoupResult,
 * so the values matter there.
 */
#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// How the soup tastes to him.
enum class SoupTaste : std::int32_t { Delicious = 0, Insipid = 1 };

template <>
struct EnumNames<SoupTaste> {
    static constexpr std::pair<SoupTaste, const char*> items[] = {{SoupTaste::Delicious, "Delicious"},
                                                                  {SoupTaste::Insipid, "Insipid"}};
};

}  // namespace pc
