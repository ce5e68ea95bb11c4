/*
 * Moves the object along its own right axis each frame and, once its local x passes the right
 * edge, sets it back to the left edge with a new random speed.
 */
#include "interaction/CloudMove.h"

#include <cmath>

#include "platform/time/Random.h"
#include "platform/time/Time.h"

namespace pc {

PC_REGISTER(CloudMove) {
    r.Field("m_MoveWidth", &CloudMove::m_MoveWidth)
        .Field("m_MinSpeed", &CloudMove::m_MinSpeed)
        .Field("m_MaxSpeed", &CloudMove::m_MaxSpeed)
        .Field("m_Speed", &CloudMove::m_Speed)
        .Field("m_Transform", &CloudMove::m_Transform);
}

void CloudMove::Start() {
    m_Transform = GetGameObject();
    m_Speed = Random::Range(m_MinSpeed, m_MaxSpeed);
}

void CloudMove::Update() {
    GameObject& go = Owner();
    // Along the object's own right axis (its world rotation), like a self-space translate.
    float step = Time::DeltaTime() * m_Speed;
    float rad = go.Rotation() * 3.14159265358979f / 180.0f;
    // Scaled by the frame time, so m_Speed is in units per second whatever the frame rate.
    go.Translate({std::cos(rad) * step, std::sin(rad) * step, 0});
    float half = static_cast<float>(m_MoveWidth) / 2.0f;
    Vector3 local = go.LocalPosition();
    // With a width of 4096 the edges are at 2048 and -2048. Only the right one is tested, and a
    // wrap also sets local z to 0.
    if (local.x > half) {
        go.SetLocalPosition({-half, local.y, 0});
        m_Speed = Random::Range(m_MinSpeed, m_MaxSpeed);
    }
}

}  // namespace pc
