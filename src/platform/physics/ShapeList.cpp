#include "platform/physics/ShapeList.h"

#include <cmath>

#include "platform/physics/PolygonSplit.h"

namespace pc {

bool ShapeList::AddPolygon(const std::vector<Vector2>& points) {
    const int n = static_cast<int>(points.size());
    if (n < 3 || n > b2_maxPolygonVertices) return false;
    if (!(std::fabs(PolygonSplit::SignedArea(points)) > 1e-6f)) return false;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return false;
        for (int j = i + 1; j < n; ++j)
            if (Vector2::Distance(points[i], points[j]) <= b2_linearSlop) return false;
    }
    b2Vec2 v[b2_maxPolygonVertices];
    for (int i = 0; i < n; ++i) v[i].Set(points[i].x, points[i].y);
    b2PolygonShape shape;
    shape.Set(v, n);
    polygons.push_back(shape);
    return true;
}

bool ShapeList::AddCircle(Vector2 center, float radius) {
    if (!(radius > 1e-4f) || !std::isfinite(radius) || !std::isfinite(center.x) || !std::isfinite(center.y))
        return false;
    b2CircleShape shape;
    shape.m_p.Set(center.x, center.y);
    shape.m_radius = radius;
    circles.push_back(shape);
    return true;
}

}  // namespace pc
