/*
 * Lists the corner buttons a wide screen can shift and pairs each value with its text; None is the
 * one kind Detection::AdjustForWideScreen leaves in place.
 */
#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// Which corner button a wide screen moves inward (see Detection::AdjustForWideScreen).
enum class DetectionKind : std::int32_t { None = 0, Home = 1, Ad = 2, AdClose = 3, Rate = 4 };

template <>
struct EnumNames<DetectionKind> {
    // A kind added to the enum needs its own pair here too.
    static constexpr std::pair<DetectionKind, const char*> items[] = {{DetectionKind::None, "None"},
                                                                      {DetectionKind::Home, "Home"},
                                                                      {DetectionKind::Ad, "Ad"},
                                                                      {DetectionKind::AdClose, "AdClose"},
                                                                      {DetectionKind::Rate, "Rate"}};
};

}  // namespace pc
