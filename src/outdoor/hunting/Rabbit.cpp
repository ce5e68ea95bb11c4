/*
 * Roams while walking or running; a shot, after a short delay, switches to Run, and a second delay
 * brings back Stop.
 */
#include "outdoor/hunting/Rabbit.h"

#include "platform/time/Time.h"

namespace pc {

PC_REGISTER(Rabbit) { r.Method("ActionBegin", &Rabbit::ActionBegin); }

void Rabbit::Update() {
    if (m_State == Walk || m_State == Run) Roam(Range, m_State == Run ? RunSpeed : WalkSpeed, Time::DeltaTime());
}

void Rabbit::ActionBegin() {
    AfterShot([](WanderingAnimal& a) {
        a.SetState(Run);
        static_cast<Rabbit&>(a).EndRunLater([](WanderingAnimal& b) { b.SetState(Stop); });
    });
}

}  // namespace pc
