#pragma once
#include "rooms/armoury/ARM_TryOn.h"

namespace pc {

/// A pair of shoes the prince puts on and leaves elsewhere as a pair. Once they have left the
/// view they fade in at their place again and the hot-spot comes back.
class Shoes3 : public ARM_TryOn {
    PC_COMPONENT(Shoes3, ARM_TryOn)
public:
    void Start() override;

    // Set on the scene object.
    Ref<GameObject> m_Shoes1;
    Ref<GameObject> m_Shoes2;

protected:
    void HideItem() override { SetActive(m_Shoes1, false); }
    void LeaveItem() override { SetActive(m_Shoes2, true); }
    void PutBack() override;
};

}  // namespace pc
