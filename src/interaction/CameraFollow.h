#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

/// Keeps its camera on the target within the scene's limits. The x limits were laid out for
/// m_DefaultResolution and are corrected for the real screen's shape when the component wakes.
/// Scripted camera moves disable it and read the limits and m_YOffset to aim.
class CameraFollow : public Component {
    PC_COMPONENT(CameraFollow, Component)
public:
    /// Share of the width difference (in world units) taken off each side of the x range.
    static constexpr float LimitCorrection = 0.6f;

    Vector2 m_DefaultResolution{1024, 768};
    float m_XSmooth = 1;
    float m_YSmooth = 1;
    Vector2 m_MaxXAndY;
    Vector2 m_MinXAndY;
    Ref<GameObject> m_Target;
    float m_XOffset = 0;
    float m_YOffset = 0;
    Ref<GameObject> m_Transform;
    bool m_UseLimits = false;

    void Awake() override;
    void LateUpdate() override;
    /// One step of following (LateUpdate runs it, after the target has moved this frame).
    void Follow();
};

}  // namespace pc
