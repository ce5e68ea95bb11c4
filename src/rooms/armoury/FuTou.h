#pragma once
#include "rooms/armoury/ARM_TryOn.h"

namespace pc {

/// The axe: the prince takes it off its stand (the stand picture goes m_Delay after his own,
/// when the template's hand reaches it), swings it and leaves it leaning elsewhere. Its hot-spot
/// comes back once the leaning axe has left the view, and the axe is back on its stand.
class FuTou : public ARM_TryOn {
    PC_COMPONENT(FuTou, ARM_TryOn)
public:
    void Start() override;

    // Set on the scene object.
    Ref<GameObject> m_FuTou1;
    Ref<GameObject> m_FuTou2;
    float m_Delay = 0.6f;

protected:
    void HideItem() override;
    void LeaveItem() override { SetActive(m_FuTou2, true); }
    void PutBack() override;
};

}  // namespace pc
