/*
 * Turns collider outlines into Box2D shapes and stores those that pass. AddPolygon and AddCircle
 * test the raw numbers first, then build the shape, then, for a solid list, measure its inertia. A
 * failure goes through Refuse and leaves the shapes accepted earlier in place; Problem later words
 * the outcome for the caller. Set solid before adding shapes, as it is read at each add.
 */
#include "platform/physics/ShapeList.h"

#include <cmath>

#include "platform/physics/PolygonSplit.h"

namespace pc {

namespace {

// Each axis is tested alone, so the region is a square: (10000, 10000) passes a reach of 10000.
bool Within(Vector2 p, float reach) { return std::fabs(p.x) <= reach && std::fabs(p.y) <= reach; }

}  // namespace

namespace {

// Some inertia must be left about the shape's own centre once Box2D, in float, takes away its
// mass times the centre's distance squared (1e-5 of the whole keeps a hundred float steps).
bool KeepsInertia(const b2Shape& shape) {
    b2MassData md;
    shape.ComputeMass(&md, 1.0f);
    const double aboutOrigin = md.I;
    // Computed in double, so this subtraction of two nearly equal values adds no float rounding of
    // its own. A circle of radius 0.01 one unit out keeps about 5e-5 of its inertia and passes;
    // ten units out it keeps 5e-7 and is refused.
    const double atCentre =
        aboutOrigin - double(md.mass) * (double(md.center.x) * md.center.x + double(md.center.y) * md.center.y);
    return std::isfinite(aboutOrigin) && atCentre > 1e-5 * aboutOrigin;
}

}  // namespace

bool ShapeList::Refuse(Refusal why) {
    // The first reason stays; later refusals do not replace it.
    if (refused == Refusal::None) refused = why;
    return false;
}

bool ShapeList::AddPolygon(const std::vector<Vector2>& points) {
    const int n = static_cast<int>(points.size());
    for (const Vector2& p : points) {
        if (!p.IsFinite()) return Refuse(Refusal::NotFinite);
        if (!Within(p, MaxExtent)) return Refuse(Refusal::TooLarge);
    }
    // Must come before the copy below, since v holds only b2_maxPolygonVertices points.
    if (n < 3 || n > b2_maxPolygonVertices) return Refuse(Refusal::NoArea);
    // The absolute value accepts either winding, and the negated test also refuses a NaN area.
    if (!(std::fabs(PolygonSplit::SignedArea(points)) > 1e-6f)) return Refuse(Refusal::NoArea);
    // Box2D welds points that nearly coincide, which could leave it fewer than three corners.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (Vector2::Distance(points[i], points[j]) <= b2_linearSlop) return Refuse(Refusal::NoArea);
    b2Vec2 v[b2_maxPolygonVertices];
    for (int i = 0; i < n; ++i) v[i].Set(points[i].x, points[i].y);
    b2PolygonShape shape;
    shape.Set(v, n);
    if (solid && !KeepsInertia(shape)) return Refuse(Refusal::TooFar);
    polygons.push_back(shape);
    return true;
}

bool ShapeList::AddCircle(Vector2 center, float radius) {
    if (!std::isfinite(radius) || !center.IsFinite()) return Refuse(Refusal::NotFinite);
    if (!Within(center, MaxExtent) || radius > MaxExtent) return Refuse(Refusal::TooLarge);
    if (!(radius > 1e-4f)) return Refuse(Refusal::NoArea);
    b2CircleShape shape;
    shape.m_p.Set(center.x, center.y);
    shape.m_radius = radius;
    if (solid && !KeepsInertia(shape)) return Refuse(Refusal::TooFar);
    circles.push_back(shape);
    return true;
}

std::string ShapeList::Problem() const {
    switch (refused) {
        case Refusal::TooLarge: return "reaches beyond " + std::to_string(int(MaxExtent)) + " units";
        case Refusal::NotFinite: return "is not a finite number";
        case Refusal::TooFar: return "is too small for its distance from its body's origin";
        case Refusal::NoArea:
        case Refusal::None: break;
    }
    // A refusal for NoArea counts only when nothing else was accepted, so one degenerate piece
    // does not condemn a collider that has other shapes.
    return Empty() ? "has no area" : "";
}

}  // namespace pc
