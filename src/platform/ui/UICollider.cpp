/*
 * Gives an object a rectangular hit area, which is found through the component registry that the
 * constructor and destructor keep up to date. The hit test runs in the object's local space, so
 * the box follows the object's transform.
 */
#include "platform/ui/UICollider.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Registry.h"
#include "platform/ui/UIWidget.h"

namespace pc {

PC_REGISTER(UICollider) {
    r.Property("enabled", &UICollider::Enabled, &UICollider::SetEnabled)
        .Property("size", &UICollider::Size, &UICollider::SetSize)
        .Property("center", &UICollider::Center, &UICollider::SetCenter);
}

// The dispatcher's hit shapes share one list, so hits that tie keep creation order.
UICollider::UICollider() { Registry<Component>::Add(Id()); }

UICollider::~UICollider() { Registry<Component>::Remove(Id()); }

Vector2 UICollider::Size() const {
    // One non-zero axis is enough to count as a set size: {50, 0} does not fall back to the
    // widget, and ContainsWorldPoint then rejects every point.
    if (m_Size.x != 0 || m_Size.y != 0) return m_Size;
    if (GetGameObject())
        if (auto* w = GetGameObject()->GetComponent<UIWidget>()) return {float(w->Width()), float(w->Height())};
    return {};
}

bool UICollider::ContainsWorldPoint(Vector3 world) const {
    GameObject* go = GetGameObject();
    if (!go) return false;
    Vector2 size = Size();
    if (size.x <= 0 || size.y <= 0) return false;
    Vector3 local = go->InverseTransformPoint(world);
    // Edges count as inside: center 10 with width 40 accepts local x from -10 to 30.
    return std::fabs(local.x - m_Center.x) <= size.x / 2 && std::fabs(local.y - m_Center.y) <= size.y / 2;
}

}  // namespace pc
