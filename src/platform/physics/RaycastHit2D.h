#pragma once
#include "platform/math/Vector2.h"

namespace pc {

class Collider2D;

/// Result of a ray or point query; empty (collider null) when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;       ///< world point where the ray met the collider (the origin when it starts inside)
    Vector2 normal;      ///< surface normal there (the reverse ray direction when it starts inside)
    float distance = 0;  ///< from the origin, world units
    float fraction = 0;  ///< distance / the query's distance

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace pc
