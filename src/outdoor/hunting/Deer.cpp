/*
 * Roams while walking or running, and answers a shot with a timed bolt: AfterShot delays the
 * start, EndRunLater the return to Stop. Run is the blocked state in Tune, so idle picks can't cut
 * the bolt short.
 */
#include "outdoor/hunting/Deer.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "platform/time/Time.h"

namespace pc {

PC_REGISTER(Deer) { r.Field("m_WalkRange", &Deer::m_WalkRange).Method("ActionBegin", &Deer::ActionBegin); }

void Deer::Update() {
    if (m_State == Walk || m_State == Run) Roam(m_WalkRange, m_State == Run ? RunSpeed : WalkSpeed, Time::DeltaTime());
}

void Deer::ActionBegin() {
    AfterShot([](WanderingAnimal& a) {
        a.SetState(Run);
        App::Instance().Audio().PlaySound(names::sound::WildebeestRunning, false, 1, 1);
        static_cast<Deer&>(a).EndRunLater([](WanderingAnimal& b) {
            // The running sound stops together with the state, at the end of the same delay.
            b.SetState(Stop);
            App::Instance().Audio().StopSound(names::sound::WildebeestRunning);
        });
    });
}

}  // namespace pc
