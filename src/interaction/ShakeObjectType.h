#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// The kind of hanging food; RopeVege hangs on a rope that is the prop's first child.
enum class ShakeObjectType : std::int32_t { Pork = 0, Vegetable = 1, Onion = 2, RopeVege = 3 };

template <>
struct EnumNames<ShakeObjectType> {
    static constexpr std::pair<ShakeObjectType, const char*> items[] = {{ShakeObjectType::Pork, "Pork"},
                                                                        {ShakeObjectType::Vegetable, "Vegetable"},
                                                                        {ShakeObjectType::Onion, "Onion"},
                                                                        {ShakeObjectType::RopeVege, "RopeVege"}};
};

}  // namespace pc
