#pragma once
#include "rooms/armoury/ARM_TryOn.h"

namespace pc {

class SpriteRenderer;

/// The sword on its rack: the template shows the prince taking it out of the rack and trying
/// it; he leaves it lying elsewhere. Its hot-spot comes back only once both the sword and the
/// rack are out of view (so the rack is never seen empty as the sword comes back to it).
class Jian : public ARM_TryOn {
    PC_COMPONENT(Jian, ARM_TryOn)
public:
    void Start() override;

    // Set on the scene object.
    Ref<GameObject> m_WuQiJia;
    Ref<GameObject> m_Jian1;
    Ref<GameObject> m_Jian2;
    // Filled at start.
    Ref<SpriteRenderer> m_WuQiJiaRenderer;
    Ref<SpriteRenderer> m_Jian2Renderer;

protected:
    void HideItem() override;
    void LeaveItem() override;
    void PutBack() override;
    void LeftItemInvisible(GameObject& watched) override;
};

}  // namespace pc
