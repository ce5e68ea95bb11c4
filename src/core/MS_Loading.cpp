#include "core/MS_Loading.h"

#include <algorithm>

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrLoading.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace pc {

PC_REGISTER(MS_Loading) {
    r.Field("m_BarFill", &MS_Loading::m_BarFill)
        .Field("m_Wheel", &MS_Loading::m_Wheel)
        .Field("m_BarWidth", &MS_Loading::m_BarWidth)
        .Field("m_Shown", &MS_Loading::m_Shown);
}

void MS_Loading::Start() { App::Instance().Audio().PlaySound(names::sound::Loading, false, 1, 1); }

void MS_Loading::Update() {
    const float target = App::Instance().Loading().FetchProgress();
    // Never backwards, and eased so that a fetch that ends at once still fills visibly.
    const float dt = Time::UnscaledDeltaTime();
    m_Shown = std::min(1.0f, std::max(m_Shown, m_Shown + (target - m_Shown) * std::min(1.0f, dt * 6)));
    if (GameObject* fill = m_BarFill.Get()) {
        Vector3 s = fill->LocalScale();
        fill->SetLocalScale({m_Shown, s.y, s.z});
        // The fill is centred on its object: keep its left end where the bar starts.
        Vector3 p = fill->LocalPosition();
        fill->SetLocalPosition({-m_BarWidth / 2 * (1 - m_Shown), p.y, p.z});
    }
    if (GameObject* wheel = m_Wheel.Get()) {
        Vector3 p = wheel->LocalPosition();
        wheel->SetLocalPosition({-m_BarWidth / 2 + m_BarWidth * m_Shown, p.y, p.z});
        wheel->SetLocalRotation(wheel->LocalRotation() + WheelSpeed * dt);
    }
}

}  // namespace pc
