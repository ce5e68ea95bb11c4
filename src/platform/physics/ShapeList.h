#pragma once
#include <vector>

#include <box2d/box2d.h>

#include "platform/math/Vector2.h"

namespace pc {

/// The Box2D shapes one collider contributes, in its body's frame. Shapes too small for Box2D
/// (which would otherwise replace a degenerate polygon with a 2 x 2 box) are refused.
struct ShapeList {
    std::vector<b2PolygonShape> polygons;
    std::vector<b2CircleShape> circles;

    bool AddPolygon(const std::vector<Vector2>& points);
    bool AddCircle(Vector2 center, float radius);
    bool Empty() const { return polygons.empty() && circles.empty(); }
};

}  // namespace pc
