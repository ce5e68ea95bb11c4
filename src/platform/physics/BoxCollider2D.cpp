/*
 * Turns a local width, height and offset into one four-cornered polygon in the body's frame.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/physics/ShapeList.h"
#include "platform/scene/ClassBuilder.h"

namespace pc {

PC_REGISTER(BoxCollider2D) { r.Property("size", &BoxCollider2D::Size, &BoxCollider2D::SetSize); }

void BoxCollider2D::SetSize(Vector2 size) {
    // Signs go before the comparison, so setting (-1, 1) on a default box rebuilds nothing.
    size = {std::fabs(size.x), std::fabs(size.y)};
    if (size == m_Size) return;
    m_Size = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(const Affine2D& toBody, ShapeList& out) const {
    const Vector2 h = m_Size * 0.5f;
    const Vector2 o = Offset();
    // Size (2, 1) with offset (0.5, 0) gives local corners from (-0.5, -0.5) to (1.5, 0.5).
    out.AddPolygon({toBody.Map({o.x - h.x, o.y - h.y}), toBody.Map({o.x + h.x, o.y - h.y}),
                    toBody.Map({o.x + h.x, o.y + h.y}), toBody.Map({o.x - h.x, o.y + h.y})});
}

}  // namespace pc
