#pragma once
#include "platform/physics/Collider2D.h"

namespace pc {

/// A circle; a non-uniform scale stretches it by the larger of the two factors.
class CircleCollider2D : public Collider2D {
    PC_COMPONENT(CircleCollider2D, Collider2D)
public:
    /// Local radius; default 0.5.
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

protected:
    void BuildShapes(const Affine2D& toBody, ShapeList& out) const override;
    const char* ShapeField() const override { return "radius"; }

private:
    float m_Radius = 0.5f;
};

}  // namespace pc
