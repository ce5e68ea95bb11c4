/*
 * Turns drag distances in pixels into local movement, using a scale worked out once in Awake.
 */
#include "interaction/DragItem.h"

#include "platform/render/Screen.h"

namespace pc {

PC_REGISTER(DragItem) {
    r.Field("m_DragScale", &DragItem::m_DragScale)
        .Field("m_Position", &DragItem::m_Position)
        .Field("m_Transform", &DragItem::m_Transform)
        .Method("OnDrag", &DragItem::OnDrag);
}

void DragItem::Awake() {
    m_Transform = GetGameObject();
    int height = Screen::Height();
    // On a screen 1536 pixels high the scale is 0.5, so a 10 pixel drag moves the object 5 units.
    m_DragScale = height > 0 ? DesignHeight / static_cast<float>(height) : 1.0f;
}

void DragItem::OnDrag(Vector3 delta) {
    Vector3 local = Owner().LocalPosition();
    m_Position.x = local.x + delta.x * m_DragScale;
    m_Position.y = local.y + delta.y * m_DragScale;
    Owner().SetLocalPosition(m_Position);
}

}  // namespace pc
