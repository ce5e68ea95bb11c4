/*
 * Knocks the broom over on a click and stands it up again when it leaves the view. The collider
 * doubles as the state: off means fallen.
 */
#include "rooms/stable/Besom.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace pc {

PC_REGISTER(Besom) { r.Field("m_Animator", &Besom::m_Animator).Method("OnClick", &Besom::OnClick); }

void Besom::Start() { m_Animator = GetComponent<Animator>(); }

void Besom::SetColliderEnabled(bool enabled) {
    if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(enabled);
}

void Besom::OnClick() {
    App::Instance().Audio().PlaySound(names::sound::WoodHit, false, 1, 1);
    // With the collider off, further taps cannot restart the fall until OnBecameInvisible switches
    // it back on.
    SetColliderEnabled(false);
    if (Animator* animator = m_Animator.Get()) animator->Play(names::state::Idle);
    // The callback captures nothing, so the landing sound does not depend on this broom still
    // existing.
    App::Instance().Tool().DelayCall([] { App::Instance().Audio().PlaySound(names::sound::GrassDown, false, 1, 1); },
                                     LandDelay);
}

void Besom::OnBecameInvisible() {
    if (Animator* animator = m_Animator.Get()) animator->Play(names::state::Stop);
    SetColliderEnabled(true);
}

}  // namespace pc
