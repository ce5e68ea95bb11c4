/*
 * Moves the mouse between two holes under a three-state machine. A random repeat calls ComeOut,
 * which places the mouse and, after RunDelay, sets it to Run; Update moves it left until it passes
 * the far hole and returns it to Stop. Clip events switch between Run and Look on the way. The
 * collider is switched on for the run and off again at its end.
 */
#include "rooms/kitchen/Mouse.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrTool.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/time/Time.h"

namespace pc {

PC_REGISTER(Mouse) {
    r.Field("m_InPos", &Mouse::m_InPos)
        .Field("m_OutPos", &Mouse::m_OutPos)
        .Field("m_In", &Mouse::m_In)
        .Field("m_Out", &Mouse::m_Out)
        .Field("m_RunSpeed", &Mouse::m_RunSpeed)
        .Field("m_Animator", &Mouse::m_Animator)
        .Field("m_AnimState", &Mouse::m_AnimState)
        .Field("m_Transform", &Mouse::m_Transform)
        .Method("ComeOut", &Mouse::ComeOut)
        .Method("Anim_StartRun", &Mouse::Anim_StartRun)
        .Method("Anim_StartLook", &Mouse::Anim_StartLook);
}

void Mouse::Start() {
    m_Transform = GetGameObject();
    m_Animator = GetComponent<Animator>();
    SetColliderEnabled(false);
    // The prince's reach is a collider too; without this exemption the mouse would meet it before
    // it got to his body.
    if (GameObject* reach = GameObject::FindWithTag(names::tag::ActionRange))
        if (auto* reachCollider = reach->GetComponent<Collider2D>())
            Physics2D::IgnoreCollision(GetComponent<Collider2D>(), reachCollider);
    Ref<Mouse> self(this);
    App::Instance().Tool().AddRandomRepeat(
        GetGameObject(),
        [self] {
            if (Mouse* mouse = self.Get()) mouse->ComeOut();
        },
        OutMinSeconds, OutMaxSeconds);
}

void Mouse::SetColliderEnabled(bool enabled) {
    if (auto* own = GetComponent<Collider2D>()) own->SetEnabled(enabled);
}

void Mouse::ComeOut() {
    // The repeat knows nothing of the run, so a call that comes while the mouse is running or
    // looking round is dropped.
    if (m_AnimState != MouseState::Stop) return;
    if (GameObject* out = m_OutPos.Get()) Owner().SetPosition(out->Position());
    if (Animator* hole = m_Out.Get()) hole->Play(names::state::Out, 0, 0);
    Ref<Mouse> self(this);
    App::Instance().Tool().DelayCall(
        [self] {
            Mouse* mouse = self.Get();
            if (!mouse) return;
            // Run is set only now, so Update leaves the mouse still at the hole while the Out
            // animation starts.
            mouse->m_AnimState = MouseState::Run;
            if (Animator* animator = mouse->m_Animator.Get()) animator->CrossFade(names::state::Run, RunFade);
            mouse->SetColliderEnabled(true);
        },
        RunDelay);
}

void Mouse::Update() {
    // In Look the mouse stands still but keeps its collider on.
    if (m_AnimState != MouseState::Run) return;
    GameObject* in = m_InPos.Get();
    if (!in) return;
    GameObject& go = Owner();
    // Local positions are compared, which is valid only while mouse and hole share a parent. The
    // test is a strict less-than made before the step, so the mouse overshoots the hole by a
    // little before it stops.
    if (go.LocalPosition().x < in->LocalPosition().x) {
        m_AnimState = MouseState::Stop;
        if (Animator* hole = m_In.Get()) hole->Play(names::state::In, 0, 0);
        if (Animator* animator = m_Animator.Get()) animator->Play(names::state::Stop);
        SetColliderEnabled(false);
        return;
    }
    Vector3 p = go.LocalPosition();
    // Scaled by the frame time: at speed 6 a frame of 0.02 s moves it 0.12 to the left.
    go.SetLocalPosition({p.x - m_RunSpeed * Time::DeltaTime(), p.y, p.z});
}

// Only on the way between the holes: a late event must not send a mouse that is back in its hole
// running off again with its trigger switched off.
void Mouse::Anim_StartRun() {
    if (m_AnimState == MouseState::Look) m_AnimState = MouseState::Run;
}

void Mouse::Anim_StartLook() {
    if (m_AnimState == MouseState::Run) m_AnimState = MouseState::Look;
}

}  // namespace pc
