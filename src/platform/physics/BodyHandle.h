#pragma once
#include <memory>

class b2Body;

namespace pc {

/// Gives a body back to the physics world's b2World (which owns all bodies and their fixtures).
struct BodyDeleter {
    void operator()(b2Body* body) const noexcept;
};
using BodyHandle = std::unique_ptr<b2Body, BodyDeleter>;

}  // namespace pc
