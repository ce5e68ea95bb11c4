#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

/// The stable window: the meadow seen through it slides a little as the camera passes, so the
/// view looks far away.
class STA_Window : public Component {
    PC_COMPONENT(STA_Window, Component)
public:
    void Start() override;
    void Update() override;

    // Set on the scene object.
    Ref<GameObject> m_BGTra;
    // Filled at start.
    Ref<GameObject> m_CameraTransform;
    /// Camera distance over which the view slides by m_Shift.
    float m_Range = 30;
    float m_Shift = 1.2f;
    float m_BGOffset = 0;
    float m_CameraDelta = 0;
    float m_Factor = 0;
    float m_BGStartX = 0;
    Ref<GameObject> m_Transform;
};

}  // namespace pc
