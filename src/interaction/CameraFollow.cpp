/*
 * Moves the camera object towards its target after each frame's updates and holds it inside a
 * rectangle. Awake decides once whether limits apply and narrows or widens the x range for the
 * screen's shape; Follow then reads those adjusted fields on each LateUpdate. The corrected limits
 * overwrite the configured ones, so whoever reads them after Awake gets the values for the real
 * screen.
 */
#include "interaction/CameraFollow.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/time/Time.h"

namespace pc {

PC_REGISTER(CameraFollow) {
    r.Field("m_DefaultResolution", &CameraFollow::m_DefaultResolution)
        .Field("m_XSmooth", &CameraFollow::m_XSmooth)
        .Field("m_YSmooth", &CameraFollow::m_YSmooth)
        .Field("m_MaxXAndY", &CameraFollow::m_MaxXAndY)
        .Field("m_MinXAndY", &CameraFollow::m_MinXAndY)
        .Field("m_Target", &CameraFollow::m_Target)
        .Field("m_XOffset", &CameraFollow::m_XOffset)
        .Field("m_YOffset", &CameraFollow::m_YOffset)
        .Field("m_Transform", &CameraFollow::m_Transform)
        .Field("m_UseLimits", &CameraFollow::m_UseLimits);
}

void CameraFollow::Awake() {
    m_Transform = GetGameObject();
    // Four zeros mean that no limits were set, so a range meant to pin the camera at the origin
    // can't be expressed this way.
    bool noLimits = m_MaxXAndY.x == 0 && m_MaxXAndY.y == 0 && m_MinXAndY.x == 0 && m_MinXAndY.y == 0;
    if (noLimits) {
        m_UseLimits = false;
        return;
    }
    m_UseLimits = true;
    const Camera* camera = GetComponent<Camera>();
    if (!camera) camera = Camera::Main();
    float aspect = camera ? camera->Aspect() : Screen::Aspect();
    float size = camera ? camera->OrthographicSize() : 5.0f;
    float designAspect = m_DefaultResolution.y != 0 ? m_DefaultResolution.x / m_DefaultResolution.y : 4.0f / 3.0f;
    // Half the difference between real and design view width. At 16:9 against 4:3 with size 5, k
    // is about 2.22 and each x limit moves inwards by about 1.33; a screen narrower than the
    // design gives a negative k and widens the range.
    float k = (aspect - designAspect) * size;
    m_MaxXAndY.x -= LimitCorrection * k;
    m_MinXAndY.x += LimitCorrection * k;
}

void CameraFollow::LateUpdate() { Follow(); }

void CameraFollow::Follow() {
    GameObject* target = m_Target.Get();
    GameObject* self = m_Transform.Get();
    if (!target || !self) return;
    Vector3 pos = self->Position();
    Vector3 goal = target->Position();
    // Time since start, not since this component woke: in practice the camera sits on the target.
    float now = static_cast<float>(Time::GameTime());
    // With m_XSmooth at 1, the factor reaches 1 one second after the start, and from then on x is
    // the target's x plus the offset.
    float tx = std::clamp(now * m_XSmooth, 0.0f, 1.0f);
    float ty = std::clamp(now * m_YSmooth, 0.0f, 1.0f);
    float x = pos.x + (goal.x - pos.x) * tx + m_XOffset;
    float y = pos.y + (goal.y - pos.y) * ty + m_YOffset;
    if (m_UseLimits) {
        // Max first, then min: where the corrected limits cross, the minimum wins.
        x = std::max(std::min(x, m_MaxXAndY.x), m_MinXAndY.x);
        y = std::max(std::min(y, m_MaxXAndY.y), m_MinXAndY.y);
    }
    // Keeps the camera's own z, so following never changes its depth.
    self->SetPosition({x, y, pos.z});
}

}  // namespace pc
