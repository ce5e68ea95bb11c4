/*
 * Shifts the background behind the window in proportion to the camera's x distance from the
 * window. Start fixes the factor and the resting x, and Update applies them each frame.
 */
#include "rooms/stable/STA_Window.h"

#include "platform/render/Camera.h"

namespace pc {

PC_REGISTER(STA_Window) {
    r.Field("m_BGTra", &STA_Window::m_BGTra)
        .Field("m_CameraTransform", &STA_Window::m_CameraTransform)
        .Field("m_Range", &STA_Window::m_Range)
        .Field("m_Shift", &STA_Window::m_Shift)
        .Field("m_BGOffset", &STA_Window::m_BGOffset)
        .Field("m_CameraDelta", &STA_Window::m_CameraDelta)
        .Field("m_Factor", &STA_Window::m_Factor)
        .Field("m_BGStartX", &STA_Window::m_BGStartX)
        .Field("m_Transform", &STA_Window::m_Transform);
}

void STA_Window::Start() {
    m_Transform = &Owner();
    if (Camera* cam = Camera::Main()) m_CameraTransform = cam->GetGameObject();
    // A range of 0 would make the view fly off; it then stays put.
    m_Factor = m_Range != 0 ? m_Shift / m_Range : 0;
    if (GameObject* bg = m_BGTra.Get()) m_BGStartX = bg->LocalPosition().x;
}

void STA_Window::Update() {
    GameObject* bg = m_BGTra.Get();
    GameObject* cam = m_CameraTransform.Get();
    if (!bg || !cam) return;
    m_CameraDelta = cam->Position().x - Owner().Position().x;
    // With the defaults the factor is 1.2 / 30 = 0.04, so a camera 10 to the right shifts the view
    // by 0.4. There is no limit at m_Range.
    m_BGOffset = m_CameraDelta * m_Factor;
    // Always counted from the resting x, so no error builds up over the frames.
    bg->SetLocalPosition({m_BGStartX + m_BGOffset, bg->LocalPosition().y, 0});
}

}  // namespace pc
