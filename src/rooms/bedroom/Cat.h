#pragma once
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class Animator;

/// The bedroom cat: when a sleep brings it, it comes to the bed from where it started.
class Cat : public Component {
    PC_COMPONENT(Cat, Component)
public:
    void Start() override;
    /// Back to its start place and size, then "Appear".
    void Appear();

    // Filled at start.
    Vector3 m_StartScale{1, 1, 1};
    Vector3 m_StartPosition;
    Ref<Animator> m_Animator;
    Ref<GameObject> m_Transform;
};

}  // namespace pc
