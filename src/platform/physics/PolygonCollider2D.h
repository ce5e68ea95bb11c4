#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace pc {

/// An outline of local points (either winding, concave allowed); split into convex pieces for Box2D.
class PolygonCollider2D : public Collider2D {
    PC_COMPONENT(PolygonCollider2D, Collider2D)
public:
    /// Default: a unit square around the origin.
    const std::vector<Vector2>& Points() const { return m_Points; }
    void SetPoints(const std::vector<Vector2>& points);

protected:
    void BuildShapes(const Affine2D& toBody, ShapeList& out) const override;
    const char* ShapeField() const override { return "points"; }

private:
    std::vector<Vector2> m_Points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    mutable bool m_WarnedCrossing = false;  ///< warn once per outline, from the const shape builder
};

}  // namespace pc
