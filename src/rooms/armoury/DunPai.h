#pragma once
#include "rooms/armoury/ARM_TryOn.h"

namespace pc {

/// The shield: the prince holds it up for a moment and hangs it back on the wall; its hot-spot
/// is back as soon as he is done.
class DunPai : public ARM_TryOn {
    PC_COMPONENT(DunPai, ARM_TryOn)
public:
    // Set on the scene object.
    Ref<GameObject> m_Dun;

protected:
    void HideItem() override { SetActive(m_Dun, false); }
    void LeaveItem() override { SetActive(m_Dun, true); }
    bool RearmAtOnce() const override { return true; }
};

}  // namespace pc
