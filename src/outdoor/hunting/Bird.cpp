/*
 * Runs a tap-driven round trip. OnPress takes the bird from Wait to Fly and starts the outward
 * tween, which calls OnComplete by name; after a pause that mirrors the bird and starts the return
 * tween, which ends in Reset. Reset brings back Wait, so a new tap counts only once the whole trip
 * is over. The local position saved in Start is what the return flight aims for.
 */
#include "outdoor/hunting/Bird.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"
#include "platform/tween/Tween.h"

namespace pc {

PC_REGISTER(Bird) {
    r.Field("m_State", &Bird::m_State)
        .Field("m_StartPos", &Bird::m_StartPos)
        .Method("OnPress", &Bird::OnPress)
        .Method("OnComplete", &Bird::OnComplete)
        .Method("Reset", &Bird::Reset)
        .Method("AE_MouthAudio", &Bird::AE_MouthAudio);
}

void Bird::Start() {
    m_Animator = GetComponent<Animator>();
    if (Animator* animator = m_Animator.Get()) animator->SetEnabled(false);
    m_StartPos = Owner().LocalPosition();
    Ref<Animator> animator = m_Animator;
    App::Instance().Tool().DelayCall(
        [animator] {
            if (Animator* a = animator.Get()) a->SetEnabled(true);
        },
        Random::Range(0.0f, 3.0f));
}

void Bird::OnPress(int pressed) {
    // Releases (0) and taps during a trip end here, so two flights never overlap.
    if (!pressed || m_State != BirdState::Wait) return;
    m_State = BirdState::Fly;
    App::Instance().Audio().PlayOneShot(names::sound::BirdFlying, 1, 1);
    if (Animator* animator = m_Animator.Get()) {
        animator->SetEnabled(true);
        animator->Play(names::state::Fly, 0, 0);
    }
    const Vector3 p = Owner().Position();
    // The integer range leaves out its upper end, so the bird goes 10 to 29 units left and 5 to 9
    // up.
    const auto a = static_cast<float>(Random::Range(10, 30));
    const auto b = static_cast<float>(Random::Range(5, 10));
    Tween::MoveTo(GetGameObject(), {{"position", Vector3{p.x - a, p.y + b, 0}},
                                    {"speed", FlySpeed},
                                    {"easetype", "linear"},
                                    {"oncomplete", "OnComplete"}});
}

void Bird::OnComplete() {
    Ref<Bird> self(this);
    App::Instance().Tool().DelayCall(
        [self] {
            // The bird may be gone by the time the delay ends, so the reference is looked up again
            // here.
            Bird* bird = self.Get();
            if (!bird) return;
            bird->Owner().SetLocalScale({-1, 1, 1});
            Tween::MoveTo(bird->GetGameObject(),
                          {{"position", Vector3{bird->m_StartPos.x, bird->m_StartPos.y - LandDrop, 0}},
                           {"speed", FlySpeed},
                           {"islocal", true},
                           {"easetype", "linear"},
                           {"oncomplete", "Reset"}});
        },
        static_cast<float>(Random::Range(5, 20)));
}

void Bird::Reset() {
    GameObject& self = Owner();
    self.SetLocalScale(Vector3::One());
    // Undoes the drop the return tween aimed for: with a perch at y 3 the flight ends at 1, and
    // this adds 2.
    self.Translate({0, LandDrop, 0});
    if (Animator* animator = m_Animator.Get()) animator->Play(names::state::Stop, 0, 0);
    m_State = BirdState::Wait;
}

void Bird::AE_MouthAudio() {
    auto* renderer = GetComponent<SpriteRenderer>();
    if (renderer && renderer->IsVisible()) App::Instance().Audio().PlayOneShot(names::sound::PeckerPecking, 1, 1);
}

}  // namespace pc
