#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class HorseRoot;

/// On the ride made from "horse": its animation events play the ride's sounds and reach the
/// HorseRoot two levels up (the ride lies under the carrier, the carrier under the root).
class HorseAnimEvent : public Component {
    PC_COMPONENT(HorseAnimEvent, Component)
public:
    void Start() override;

    void AE_ShangMa();
    void AE_ShouJing();
    void AE_FallDown();
    void Anim_HorseAppear();
    void Anim_HorseEnd();
    void Anim_ChangeCharacter();

    Ref<HorseRoot> m_HorseRoot;
};

}  // namespace pc
