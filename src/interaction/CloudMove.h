#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

/// Drifts a cloud to the right at a random speed and wraps it round to the left edge of a band
/// m_MoveWidth wide (centred on the parent's origin), at the same height.
class CloudMove : public Component {
    PC_COMPONENT(CloudMove, Component)
public:
    int m_MoveWidth = 4096;
    float m_MinSpeed = 0.01f;
    float m_MaxSpeed = 0.05f;
    float m_Speed = 0;
    Ref<GameObject> m_Transform;

    void Start() override;
    void Update() override;
};

}  // namespace pc
