/*
 * Turns a shot into a timed charge: ActionBegin waits through AfterShot, StartRun picks the
 * direction and the state, and EndRunLater returns it to Stop. Only while in Run does Update move
 * the boar and hang it under the nearer page.
 */
#include "outdoor/hunting/Pig.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "outdoor/hunting/HUN_Prince.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"

namespace pc {

PC_REGISTER(Pig) {
    r.Field("m_Page1", &Pig::m_Page1).Field("m_Page2", &Pig::m_Page2).Method("ActionBegin", &Pig::ActionBegin);
}

namespace {
float SquaredDistance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
}  // namespace

void Pig::Update() {
    if (m_State != Run) return;
    Step(RunSpeed, Time::DeltaTime());
    GameObject& self = Owner();
    GameObject* page1 = m_Page1.Get();
    GameObject* page2 = m_Page2.Get();
    GameObject* nearer = page1 ? page1 : page2;
    // Squared distances rank the same as real ones, so no root is needed: 4 against 10 units
    // compares 16 with 100. A tie keeps page 1, and a single set page wins by default.
    if (page1 && page2 &&
        SquaredDistance(page2->Position(), self.Position()) < SquaredDistance(page1->Position(), self.Position()))
        nearer = page2;
    if (nearer && self.Parent() != nearer) self.SetParent(nearer, true);
}

void Pig::ActionBegin() {
    AfterShot([](WanderingAnimal& a) { static_cast<Pig&>(a).StartRun(); });
}

void Pig::StartRun() {
    // A boar at x 5 with the prince at x 2 runs right. Without a prince it logs and runs the way
    // it already faces.
    if (Prince* prince = HUN_Prince::OfScene())
        SetDirection(Owner().Position().x > prince->Owner().Position().x ? Vector3::Right() : Vector3::Left());
    else Log::Error("Pig " + Owner().Path() + ": the hunting scene's prince is missing");
    SetState(Run);
    App::Instance().Audio().PlaySound(names::sound::Boar, false, 1, 1);
    EndRunLater([](WanderingAnimal& b) { b.SetState(Stop); });
}

}  // namespace pc
