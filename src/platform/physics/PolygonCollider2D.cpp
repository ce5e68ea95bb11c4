/*
 * Turns an outline of points into convex Box2D polygons. The points are shifted by the collider's
 * offset, split, and only then mapped piece by piece into the body's frame. Setting a different
 * outline reports a shape change, while setting the same points again does nothing.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/physics/PolygonSplit.h"
#include "platform/physics/ShapeList.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

namespace pc {

PC_REGISTER(PolygonCollider2D) { r.Property("points", &PolygonCollider2D::Points, &PolygonCollider2D::SetPoints); }

void PolygonCollider2D::SetPoints(const std::vector<Vector2>& points) {
    if (points == m_Points) return;
    m_Points = points;
    // Clearing the flag lets the new outline raise its own warning, since BuildShapes warns once
    // and can run many times per outline.
    m_WarnedCrossing = false;
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const Affine2D& toBody, ShapeList& out) const {
    bool ok = true;
    const Vector2 o = Offset();
    std::vector<Vector2> local;
    local.reserve(m_Points.size());
    for (const Vector2& p : m_Points) local.push_back(p + o);
    for (const auto& piece : PolygonSplit::Split(local, &ok)) {
        std::vector<Vector2> mapped;
        mapped.reserve(piece.size());
        for (const Vector2& p : piece) mapped.push_back(toBody.Map(p));
        out.AddPolygon(mapped);
    }
    if (!ok && !m_WarnedCrossing) {
        m_WarnedCrossing = true;
        Log::Warning("PolygonCollider2D on \"" + Owner().Path() +
                     "\": the outline crosses itself; only part of it collides");
    }
}

}  // namespace pc
