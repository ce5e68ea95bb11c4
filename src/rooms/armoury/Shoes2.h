#pragma once
#include "rooms/armoury/ARM_TryOn.h"

namespace pc {

/// A pair of shoes the prince puts on and kicks off again, one shoe here and one there. Once the
/// second shoe has left the view the pair stands in its place again (no fade) and the hot-spot
/// comes back.
class Shoes2 : public ARM_TryOn {
    PC_COMPONENT(Shoes2, ARM_TryOn)
public:
    void Start() override;

    // Set on the scene object.
    Ref<GameObject> m_Shoes;
    Ref<GameObject> m_Shoes1;
    Ref<GameObject> m_Shoes2;

protected:
    void HideItem() override { SetActive(m_Shoes, false); }
    void LeaveItem() override;
    void PutBack() override;
};

}  // namespace pc
