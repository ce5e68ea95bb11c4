/*
 * Shared behaviour for the animals that idle, walk and run. Start records the home position and
 * scale and sets up a repeating random call to PickIdle; SetState passes each choice to the
 * animator. Derived classes supply their numbers through Tune and call Roam or Step from their own
 * updates. AfterShot and EndRunLater are the two delays around a run, and both drop the call if
 * the animal is gone.
 */
#include "outdoor/hunting/WanderingAnimal.h"

#include <cmath>

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrTool.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/time/Random.h"

namespace pc {

PC_REGISTER(WanderingAnimal) {
    r.Field("m_IgnoreGrounds", &WanderingAnimal::m_IgnoreGrounds)
        .Field("m_State", &WanderingAnimal::m_State)
        .Field("m_Direction", &WanderingAnimal::m_Direction)
        .Field("m_StartPos", &WanderingAnimal::m_StartPos)
        .Method("PickIdle", &WanderingAnimal::PickIdle);
}

namespace {
constexpr float kShotDelayMin = 0.5f;
constexpr float kShotDelayMax = 2;
constexpr float kRunMin = 1.5f;
constexpr float kRunMax = 2.5f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}  // namespace

void WanderingAnimal::Start() {
    GameObject& self = Owner();
    m_BaseScale = self.LocalScale();
    m_StartPos = self.LocalPosition();
    m_Animator = GetComponent<Animator>();
    // The animal's collider is made to ignore the listed grounds; entries that are unset or have
    // no collider are skipped.
    if (Collider2D* own = GetComponent<Collider2D>())
        for (const Ref<GameObject>& ground : m_IgnoreGrounds)
            if (GameObject* g = ground.Get())
                if (Collider2D* other = g->GetComponent<Collider2D>()) Physics2D::IgnoreCollision(own, other, true);
    const Tuning t = Tune();
    Ref<WanderingAnimal> self_(this);
    App::Instance().Tool().AddRandomRepeat(
        GetGameObject(),
        [self_] {
            if (WanderingAnimal* a = self_.Get()) a->PickIdle();
        },
        t.pickMin, t.pickMax);
}

void WanderingAnimal::PickIdle() {
    const Tuning t = Tune();
    // A shot run, a bark or a dash must not be broken off by an idle pick.
    if (m_State == t.blocked) return;
    // The upper end is left out, so picks of 3 gives state 0, 1 or 2.
    SetState(Random::Range(0, t.picks));
}

void WanderingAnimal::SetState(std::int32_t state) {
    m_State = state;
    const Tuning t = Tune();
    // Entering the walk state may turn the animal round at random; a reversingWalk of -1 matches
    // no state and switches this off.
    if (state == t.reversingWalk && Random::Range(0.0f, 1.0f) > ReverseAbove) SetDirection(m_Direction * -1.0f);
    if (Animator* animator = m_Animator.Get()) animator->SetInteger(names::param::AnimState, state);
}

void WanderingAnimal::SetDirection(Vector3 facing) {
    m_Direction = facing;
    // Scales from the saved base rather than the current scale, so repeated turns don't pile up: a
    // base x of 0.5 facing left gives -0.5.
    Owner().SetLocalScale({m_BaseScale.x * facing.x, m_BaseScale.y, m_BaseScale.z});
}

void WanderingAnimal::Step(float speed, float dt) {
    GameObject& self = Owner();
    // The step is split along the animal's tilt, so it follows a slope: 1 unit at 30 degrees is
    // about (0.87, 0.5).
    const float a = self.Rotation() * kDegToRad;
    const float d = m_Direction.x * speed * dt;
    self.Translate({d * std::cos(a), d * std::sin(a), 0});
}

void WanderingAnimal::Roam(Vector2 range, float speed, float dt) {
    const float x = Owner().LocalPosition().x;
    // Sets the direction instead of flipping it, so an animal still outside on the next frame
    // keeps heading home. With home at 10 and a range of -13 to 13, it turns left past 23 and
    // right below -3.
    if (x > m_StartPos.x + range.y) SetDirection(Vector3::Left());
    else if (x < m_StartPos.x + range.x) SetDirection(Vector3::Right());
    Step(speed, dt);
}

void WanderingAnimal::AfterShot(void (*startRun)(WanderingAnimal&)) {
    Ref<WanderingAnimal> self(this);
    App::Instance().Tool().DelayCall(
        [self, startRun] {
            if (WanderingAnimal* a = self.Get()) startRun(*a);
        },
        Random::Range(kShotDelayMin, kShotDelayMax));
}

void WanderingAnimal::EndRunLater(void (*endRun)(WanderingAnimal&)) {
    Ref<WanderingAnimal> self(this);
    App::Instance().Tool().DelayCall(
        [self, endRun] {
            if (WanderingAnimal* a = self.Get()) endRun(*a);
        },
        Random::Range(kRunMin, kRunMax));
}

}  // namespace pc
