#pragma once
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

/// Lets the child drag an interface object: screen pixels become UI units at the design height
/// of 768 lines. The local z is always written as 0.
class DragItem : public Component {
    PC_COMPONENT(DragItem, Component)
public:
    static constexpr float DesignHeight = 768;

    /// 768 / screen height in pixels, fixed when the component wakes.
    float m_DragScale = 1;
    Vector3 m_Position;
    Ref<GameObject> m_Transform;

    void Awake() override;
    /// The touch dispatcher's drag (screen pixels, x right, y up).
    void OnDrag(Vector3 delta);
};

}  // namespace pc
