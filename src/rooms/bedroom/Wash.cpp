/*
 * Runs a wash from the loaded template to the washed outfit. ActionBegin swaps the resting picture
 * m_WashOrg for the template instance and starts the clock, OnPress lengthens the wash, and Update
 * watches for its end and calls EndWash. m_WashOrg being inactive is what marks a wash in
 * progress, so its active flag must not be changed from elsewhere.
 */
#include "rooms/bedroom/Wash.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/time/Time.h"
#include "rooms/RoomTemplate.h"
#include "rooms/bedroom/BED_Prince.h"

namespace pc {

PC_REGISTER(Wash) {
    r.Field("m_WashOrg", &Wash::m_WashOrg)
        .Field("m_WashAnim", &Wash::m_WashAnim)
        .Field("m_ActionButton", &Wash::m_ActionButton)
        .Field("m_WashTime", &Wash::m_WashTime)
        .Field("m_WashStart", &Wash::m_WashStart)
        .Field("m_ScenePrince", &Wash::m_ScenePrince)
        .Method("ActionBegin", &Wash::ActionBegin)
        .Method("OnPress", &Wash::OnPress)
        .Method("Rearm", &Wash::Rearm);
}

namespace {

float Now() { return static_cast<float>(Time::GameTime()); }

}  // namespace

void Wash::Start() {
    m_ScenePrince = BED_Prince::Find();
    SetTappable(false);
}

void Wash::SetTappable(bool on) {
    if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(on);
}

void Wash::Rearm() {
    if (ActionButton* button = m_ActionButton.Get()) button->Reset();
}

void Wash::ActionBegin() {
    Ref<Wash> self(this);
    RoomTemplate::Load(
        &Owner(), names::templ::Wash,
        [self](GameObject* instance) {
            Wash* wash = self.Get();
            if (!wash) return;
            wash->m_Instance = instance;
            Animator* anim = instance->GetComponent<Animator>();
            if (!anim) anim = instance->GetComponentInChildren<Animator>();
            wash->m_WashAnim = anim;
            if (anim) {
                // From its first state, whatever the template was left in.
                anim->SetEnabled(false);
                anim->SetEnabled(true);
            }
            wash->m_WashTime = WashSeconds;
            wash->m_WashStart = Now();
            if (GameObject* org = wash->m_WashOrg.Get()) org->SetActive(false);
            if (BED_Prince* prince = wash->m_ScenePrince.Get()) prince->Forbid();
            wash->SetTappable(true);
        },
        [self] {
            // No instance came, so the prince is given back and the hot-spot reset at once. After
            // a real wash the hot-spot waits for SetCloth(Cloth0) instead.
            Wash* wash = self.Get();
            if (!wash) return;
            if (BED_Prince* prince = wash->m_ScenePrince.Get()) prince->ActionEnd();
            wash->Rearm();
        });
}

void Wash::OnPress(int pressed) {
    if (!pressed) return;
    Animator* anim = m_WashAnim.Get();
    if (!anim) return;
    // A tap counts once the Enter or Disturb state has played through; earlier taps, or taps in
    // another state, add no time. Two counted taps make the wash 15 + 2 * 2.5 = 20 seconds.
    const std::string state = anim->CurrentStateName();
    const bool done = anim->NormalizedTime() > 1;
    if (state == names::state::Enter && done) anim->Play(names::state::Disturb);
    else if (state == names::state::Disturb && done) anim->Play(names::state::Disturb, 0, 0);
    else return;
    m_WashTime += ExtraSeconds;
}

void Wash::Update() {
    GameObject* org = m_WashOrg.Get();
    if (!org || org->ActiveSelf()) return;
    Animator* anim = m_WashAnim.Get();
    if (!anim) return;
    // Both conditions must hold. If the time is up but the current state has run 1.2 times its
    // length, the wash goes on until it passes 1.5.
    if (Now() - m_WashStart > m_WashTime && anim->NormalizedTime() > EndAfterRuns) EndWash();
}

void Wash::EndWash() {
    if (Animator* anim = m_WashAnim.Get()) anim->Play(names::state::End);
    // Turning the picture back on also stops Update from calling EndWash again on the next frame.
    if (GameObject* org = m_WashOrg.Get()) org->SetActive(true);
    SetTappable(false);
    Ref<Wash> self(this);
    App::Instance().Tool().DelayCall(
        [self] {
            Wash* wash = self.Get();
            if (!wash) return;
            // SetCloth(Cloth1) is what shows the prince again and returns control, so it is held
            // back until "End" has had its 0.8 seconds.
            if (BED_Prince* prince = wash->m_ScenePrince.Get()) prince->SetCloth(ClothKind::Cloth1);
            App::Instance().Prefab().DestroyLater(wash->m_Instance.Get(), 0);
            wash->m_Instance = nullptr;
            wash->m_WashAnim = nullptr;
        },
        EndSeconds);
}

}  // namespace pc
