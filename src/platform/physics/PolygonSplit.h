#pragma once
#include <vector>

#include "platform/math/Vector2.h"

namespace pc {

/// Box2D takes convex polygons of at most 8 vertices; a collider's outline may be concave or longer.
struct PolygonSplit {
    static constexpr int MaxVertices = 8;

    /// Convex pieces covering the outline (either winding). Empty for fewer than 3 distinct points or
    /// no area. `ok` turns false when the outline crosses itself (the pieces found so far are kept).
    static std::vector<std::vector<Vector2>> Split(const std::vector<Vector2>& outline, bool* ok = nullptr);
    static float SignedArea(const std::vector<Vector2>& points);
};

}  // namespace pc
