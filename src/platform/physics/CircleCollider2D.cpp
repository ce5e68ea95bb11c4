/*
 * Turns a local radius and offset into one circle in the body's frame.
 */
#include "platform/physics/CircleCollider2D.h"

#include <cmath>

#include "platform/physics/ShapeList.h"
#include "platform/scene/ClassBuilder.h"

namespace pc {

PC_REGISTER(CircleCollider2D) { r.Property("radius", &CircleCollider2D::Radius, &CircleCollider2D::SetRadius); }

void CircleCollider2D::SetRadius(float radius) {
    radius = std::fabs(radius);
    if (radius == m_Radius) return;
    m_Radius = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(const Affine2D& toBody, ShapeList& out) const {
    // Only the radius can grow, not the shape: 0.5 under scale (2, -3) becomes 1.5.
    out.AddCircle(toBody.Map(Offset()), m_Radius * toBody.MaxStretch());
}

}  // namespace pc
