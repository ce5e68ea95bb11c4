/*
 * Switches a plot's animation object on and off and reports its spot, with every operation
 * tolerating an unset reference.
 */
#include "castle_map/Plot.h"

namespace pc {

void Plot::Hide() const {
    if (Animator* a = m_Animator.Get()) a->Owner().SetActive(false);
}

void Plot::Play(const std::string& state) const {
    Animator* a = m_Animator.Get();
    if (!a) return;
    a->Owner().SetActive(true);
    a->Play(state, -1, 0);
}

Vector3 Plot::Position() const {
    GameObject* t = m_Transform.Get();
    return t ? t->Position() : Vector3::Zero();
}

}  // namespace pc
