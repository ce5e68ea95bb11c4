#pragma once
#include "rooms/armoury/ARM_TryOn.h"

namespace pc {

class Animator;

/// A helmet on a high shelf: the prince reaches up for it ("Up1"/"Up2" for the first two), and
/// m_Delay1 later the template shows him wearing it. Then he is seen again putting it back
/// ("Down" set on his state machine, whose clip gives him control back) and the hot-spot is back
/// at once.
class Head : public ARM_TryOn {
    PC_COMPONENT(Head, ARM_TryOn)
public:
    void Start() override;
    void ActionBegin() override;

    // Set on the scene object.
    Ref<GameObject> m_Head;
    float m_Delay1 = 0;
    // Filled at start.
    Ref<Animator> m_Animator;

protected:
    void HideItem() override { SetActive(m_Head, false); }
    void LeaveItem() override { SetActive(m_Head, true); }
    void EndPrince() override;
    bool RearmAtOnce() const override { return true; }

private:
    void SetDown(bool down);
};

}  // namespace pc
