#pragma once
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// How a Rigidbody2D moves: by forces and gravity, only where code moves it, or not at all.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr std::pair<RigidbodyType2D, const char*> items[] = {{RigidbodyType2D::Dynamic, "Dynamic"},
                                                                        {RigidbodyType2D::Kinematic, "Kinematic"},
                                                                        {RigidbodyType2D::Static, "Static"}};
};

}  // namespace pc
