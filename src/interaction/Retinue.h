#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

class Animator;
class Collider2D;

/// An attendant who pops up ("Appear") 2 to 5 s after the prince passes through its trigger.
/// Every entry starts its own wait.
class Retinue : public Component {
    PC_COMPONENT(Retinue, Component)
public:
    static constexpr float MinWait = 2;
    static constexpr float MaxWait = 5;

    Ref<Animator> m_Animator;

    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace pc
