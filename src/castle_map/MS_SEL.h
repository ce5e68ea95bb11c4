#pragma once
#include "core/MgrScene.h"
#include "interaction/CameraFollow.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace pc {

/// The castle map's scene controller ("select"). It starts the map's music, puts the prince
/// back where he left the map, and plays the opening: 2 s of the whole castle, then a 1.5 s
/// zoom onto the prince. Only after that may the child move him (m_PrinceCanMove).
class MS_SEL : public MgrScene {
    PC_COMPONENT(MS_SEL, MgrScene)
public:
    /// Seconds of the whole castle before the zoom, and the zoom's length.
    static constexpr float OpeningWait = 2.0f;
    static constexpr float OpeningTime = 1.5f;
    /// Orthographic size of the camera before and after the zoom.
    static constexpr float WideSize = 30.0f;
    static constexpr float PlaySize = 17.0f;

    Ref<GameObject> m_Prince;
    /// The prince's parent while he walks (he rides under the rope basket and comes back here).
    Ref<GameObject> m_SceneRoot;
    bool m_PrinceCanMove = false;
    Ref<CameraFollow> m_CameraFollow;

    /// Receives the zoom's value each step: the main camera's orthographic size.
    void CameraMove(float size);
    /// Where the follow would put the camera for a prince at `target`: x within the limits, y
    /// raised by the follow's offset and within the limits, z = 0.
    Vector3 FollowPoint(Vector3 target) const;

    void Start() override;

private:
    void PlayOpening();
};

}  // namespace pc
