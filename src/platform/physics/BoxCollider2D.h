#pragma once
#include "platform/physics/Collider2D.h"

namespace pc {

/// An axis-aligned box in the object's local space (it turns and scales with the object).
class BoxCollider2D : public Collider2D {
    PC_COMPONENT(BoxCollider2D, Collider2D)
public:
    /// Local width and height; default 1 x 1.
    Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 size);

protected:
    void BuildShapes(const Affine2D& toBody, ShapeList& out) const override;
    const char* ShapeField() const override { return "size"; }

private:
    Vector2 m_Size{1, 1};
};

}  // namespace pc
