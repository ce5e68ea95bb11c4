#include "outdoor/hunting/Dog.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrTool.h"
#include "outdoor/hunting/HUN_Prince.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"

namespace pc {

PC_REGISTER(Dog) { r.Field("m_Range", &Dog::m_Range); }

void Dog::PickIdle() {
    WanderingAnimal::PickIdle();
    const float r = Random::Range(RangeMin, RangeMax);
    m_Range = {-r, r};
}

void Dog::Update() {
    if (m_State == Bark) return;
    Prince* prince = HUN_Prince::OfScene();
    if (!prince) return;
    const float d = prince->Owner().Position().x - Owner().Position().x;
    if (d > m_Range.y) {
        SetState(Walk);
        SetDirection(Vector3::Right());
    } else if (d < m_Range.x) {
        SetState(Walk);
        SetDirection(Vector3::Left());
    }
    if (m_State != Walk) return;
    if (d > m_Range.y) SetDirection(Vector3::Right());
    else if (d < m_Range.x) SetDirection(Vector3::Left());
    else {
        // Within reach of the prince it stands: a walk that went on here would carry the dog
        // past him to the far edge and back, never by his side, until the next pick.
        SetState(Stop);
        return;
    }
    Step(WalkSpeed, Time::DeltaTime());
}

void Dog::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag(names::tag::Squirrel)) return;
    SetState(Bark);
    if (Animator* animator = m_Animator.Get()) animator->Play(names::state::Bark, 0, 0);
    Ref<Dog> self(this);
    App::Instance().Tool().DelayCall(
        [self] {
            if (Dog* dog = self.Get()) dog->SetState(Stop);
        },
        BarkSeconds);
}

}  // namespace pc
