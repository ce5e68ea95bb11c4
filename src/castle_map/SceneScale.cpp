/*
 * Turns pinch movement into a uniform scale on the owning object and keeps the prince's floor
 * limits and walking speed in the same proportion. Start finds the prince through the scene
 * controller and captures his unscaled values. The listener held between OnEnable and OnDisable
 * feeds PinchMove, which does nothing until that capture has succeeded.
 */
#include "castle_map/SceneScale.h"

#include "castle_map/MS_SEL.h"
#include "castle_map/SEL_Prince.h"
#include "core/App.h"
#include "platform/input/Gestures.h"
#include "platform/math/Mathf.h"
#include "platform/services/Log.h"

namespace pc {

PC_REGISTER(SceneScale) {
    r.Field("m_MaxSize", &SceneScale::m_MaxSize)
        .Field("m_MinSize", &SceneScale::m_MinSize)
        .Field("m_Size", &SceneScale::m_Size)
        .Field("m_Prince", &SceneScale::m_Prince)
        .Field("m_BaseFirstLimit", &SceneScale::m_BaseFirstLimit)
        .Field("m_BaseSecondLimit", &SceneScale::m_BaseSecondLimit)
        .Field("m_BaseWalkSpeed", &SceneScale::m_BaseWalkSpeed)
        .Method("PinchMove", &SceneScale::PinchMove);
}

void SceneScale::Start() {
    MS_SEL* map = App::Instance().SceneAs<MS_SEL>();
    GameObject* princeObject = map ? map->m_Prince.Get() : nullptr;
    m_Prince = princeObject ? princeObject->GetComponent<SEL_Prince>() : nullptr;
    SEL_Prince* prince = m_Prince.Get();
    if (!prince) {
        Log::Error("SceneScale on \"" + Owner().Path() + "\": no castle-map prince to scale with");
        return;
    }
    m_BaseWalkSpeed = prince->m_WalkSpeed;
    m_BaseFirstLimit = prince->m_FirstFloorLimit;
    m_BaseSecondLimit = prince->m_SecondFloorLimit;
    m_Ready = true;
}

void SceneScale::OnEnable() {
    m_PinchListener = Gestures::Get().AddPinchListener([this](const PinchEvent& e) { PinchMove(e.delta); }, this);
}

void SceneScale::OnDisable() {
    if (m_PinchListener) Gestures::Get().RemovePinchListener(m_PinchListener);
    // Zero means no listener is held, so a repeated OnDisable removes nothing.
    m_PinchListener = 0;
}

void SceneScale::PinchMove(float delta) {
    // Before Start the base values are not known yet; scaling then would zero his speed.
    SEL_Prince* prince = m_Prince.Get();
    if (!m_Ready || !prince || prince->IsChanging()) return;
    // With the default range 0.5 to 1, a delta of 200 takes size 0.7 to 0.9, while 500 would give
    // 1.2 and stops at 1.
    m_Size = Mathf::Clamp(m_Size + delta * SizePerPinchUnit, m_MinSize, m_MaxSize);
    Owner().SetLocalScale({m_Size, m_Size, m_Size});
    // Each step multiplies the captured values, not the current ones, so scaling does not
    // compound: a limit of 20 is 10 at size 0.5 and 20 again at size 1.
    prince->m_FirstFloorLimit = m_BaseFirstLimit * m_Size;
    prince->m_SecondFloorLimit = m_BaseSecondLimit * m_Size;
    prince->m_WalkSpeed = m_BaseWalkSpeed * m_Size;
}

}  // namespace pc
