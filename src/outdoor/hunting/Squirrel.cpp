/*
 * Sends the squirrel back and forth between two points, with one trigger armed at a time.
 * OnTrigger picks the far point from the trigger that fired, Dash starts the tween and swaps the
 * colliders, and StopRun, called by name when the tween ends, turns the squirrel and arms the next
 * trigger. m_Direction decides which one that is, so it has to agree with the side the squirrel is
 * on.
 */
#include "outdoor/hunting/Squirrel.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "interaction/Collider2DEvent.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Tween.h"

namespace pc {

PC_REGISTER(Squirrel) {
    r.Field("m_TriggerLeft", &Squirrel::m_TriggerLeft)
        .Field("m_TriggerRight", &Squirrel::m_TriggerRight)
        .Field("m_LeftPos", &Squirrel::m_LeftPos)
        .Field("m_RightPos", &Squirrel::m_RightPos)
        .Method("StopRun", &Squirrel::StopRun);
}

namespace {
void EnableCollider(GameObject* go, bool enabled) {
    if (!go) return;
    if (Collider2D* c = go->GetComponent<Collider2D>()) c->SetEnabled(enabled);
}
}  // namespace

void Squirrel::Start() {
    WanderingAnimal::Start();
    EnableCollider(&Owner(), false);
    // Leaves just the left trigger live, so the first dash goes to the right point.
    EnableCollider(m_TriggerRight.Get(), false);
    Ref<Squirrel> self(this);
    for (const Ref<GameObject>* trigger : {&m_TriggerLeft, &m_TriggerRight})
        if (Collider2DEvent* relay = Collider2DEvent::GetOrAdd(trigger->Get()))
            relay->TriggerEnter2DEvent.Add(
                [self](GameObject* go, Collider2D& other) {
                    if (Squirrel* s = self.Get()) s->OnTrigger(go, other);
                },
                this);
}

void Squirrel::OnTrigger(GameObject* trigger, Collider2D& other) {
    // Other bodies crossing the trigger, such as animals, must not set off a dash.
    if (!other.CompareTag(names::tag::Prince) || !trigger) return;
    if (trigger == m_TriggerLeft.Get()) Dash(m_RightPos.Get(), trigger);
    else if (trigger == m_TriggerRight.Get()) Dash(m_LeftPos.Get(), trigger);
}

void Squirrel::Dash(GameObject* target, GameObject* fired) {
    if (!target) return;
    App::Instance().Audio().PlaySound(names::sound::SquirrelSlider, false, 1, 1);
    Tween::MoveTo(GetGameObject(), {{"position", target->LocalPosition()},
                                    {"islocal", true},
                                    {"speed", DashSpeed},
                                    {"easetype", "linear"},
                                    {"oncomplete", "StopRun"}});
    // Appear is the blocked state in Tune, so idle picks leave the squirrel alone until StopRun.
    SetState(Appear);
    EnableCollider(&Owner(), true);
    // Switched off so that it can't fire again during the dash.
    EnableCollider(fired, false);
}

void Squirrel::StopRun() {
    SetState(Stop);
    EnableCollider(&Owner(), false);
    // After a dash to the right the direction is Right, so it turns left and the right trigger is
    // armed. The comparison is exact: a direction that is neither unit vector arms nothing.
    if (m_Direction == Vector3::Left()) {
        SetDirection(Vector3::Right());
        EnableCollider(m_TriggerLeft.Get(), true);
    } else if (m_Direction == Vector3::Right()) {
        SetDirection(Vector3::Left());
        EnableCollider(m_TriggerRight.Get(), true);
    }
}

}  // namespace pc
