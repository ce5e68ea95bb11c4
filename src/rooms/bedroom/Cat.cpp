/*
 * Records the cat's local place and size at start and restores them before each appearance.
 */
#include "rooms/bedroom/Cat.h"

#include "core/ContentNames.h"
#include "platform/anim/Animator.h"

namespace pc {

PC_REGISTER(Cat) {
    r.Field("m_StartScale", &Cat::m_StartScale)
        .Field("m_StartPosition", &Cat::m_StartPosition)
        .Field("m_Animator", &Cat::m_Animator)
        .Field("m_Transform", &Cat::m_Transform)
        .Method("Appear", &Cat::Appear);
}

void Cat::Start() {
    m_Transform = GetGameObject();
    m_Animator = GetComponent<Animator>();
    m_StartScale = Owner().LocalScale();
    m_StartPosition = Owner().LocalPosition();
}

void Cat::Appear() {
    // Restored before the animation plays, so a later visit begins from the same place and size
    // wherever the last one left the cat.
    if (GameObject* t = m_Transform.Get()) {
        t->SetLocalPosition(m_StartPosition);
        t->SetLocalScale(m_StartScale);
    }
    if (Animator* animator = m_Animator.Get()) animator->Play(names::state::Appear, 0, 0);
}

}  // namespace pc
