/*
 * Runs a ride from the hot-spot's action until the horse can be used again. ActionBegin picks the
 * kind and makes the ride under the carrier; the ride's animation events then drive the Anim_
 * methods, while m_State decides what Update and the visibility handlers may do. A mounted ride
 * goes from Wait to Control in Anim_ChangeCharacter, to LostControl in OnTargetTrigger and back to
 * Wait in PutBack. After a jump, Anim_HorseEnd arms the hot-spot instead. Each camera move
 * switches the follower off, and a delayed call of the same length switches it on again.
 */
#include "outdoor/archery/HorseRoot.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
#include "interaction/CameraFollow.h"
#include "interaction/Collider2DEvent.h"
#include "interaction/Prince.h"
#include "interaction/VisibleEvent.h"
#include "outdoor/archery/ARC_Prince.h"
#include "platform/anim/Animator.h"
#include "platform/input/Gestures.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "rooms/RoomTemplate.h"

namespace pc {

PC_REGISTER(HorseRoot) {
    r.Field("m_Speed", &HorseRoot::m_Speed)
        .Field("m_WalkSpeed", &HorseRoot::m_WalkSpeed)
        .Field("m_AnimType", &HorseRoot::m_AnimType)
        .Field("m_State", &HorseRoot::m_State)
        .Field("m_SceneHorse", &HorseRoot::m_SceneHorse)
        .Field("m_Visible", &HorseRoot::m_Visible)
        .Field("m_ActionButton", &HorseRoot::m_ActionButton)
        .Field("m_HorseTarget", &HorseRoot::m_HorseTarget)
        .Field("m_Direction", &HorseRoot::m_Direction)
        .Field("m_TargetScale", &HorseRoot::m_TargetScale)
        .Field("m_TargetStart", &HorseRoot::m_TargetStart)
        .Field("m_ScenePrince", &HorseRoot::m_ScenePrince)
        .Field("m_Ride", &HorseRoot::m_Ride)
        .Field("m_RideAnimator", &HorseRoot::m_RideAnimator)
        .Field("m_CameraFollow", &HorseRoot::m_CameraFollow)
        .Field("m_TargetTransform", &HorseRoot::m_TargetTransform)
        .Field("m_SceneHorseRenderer", &HorseRoot::m_SceneHorseRenderer)
        .Method("ActionBegin", &HorseRoot::ActionBegin)
        .Method("ResetCharacter", &HorseRoot::ResetCharacter)
        .Method("Anim_HorseAppear", &HorseRoot::Anim_HorseAppear)
        .Method("Anim_HorseEnd", &HorseRoot::Anim_HorseEnd)
        .Method("Anim_ChangeCharacter", &HorseRoot::Anim_ChangeCharacter);
}

namespace {

// A missing renderer counts as out of view, so a horse with only one picture can still be put
// back.
bool Seen(const SpriteRenderer* renderer) { return renderer && renderer->IsVisible(); }

}  // namespace

void HorseRoot::Start() {
    if (GameObject* horse = m_SceneHorse.Get()) m_SceneHorseRenderer = horse->GetComponent<SpriteRenderer>();
    if (GameObject* target = m_HorseTarget.Get()) {
        m_TargetTransform = target;
        m_TargetStart = target->LocalPosition();
        m_TargetScale = target->LocalScale();
    }
    if (Camera* main = Camera::Main()) m_CameraFollow = main->GetComponent<CameraFollow>();
    m_ScenePrince = ARC_Prince::OfScene();

    // Handlers and delayed calls in this class hold a Ref and look it up when they run, so a call
    // that comes after the component is gone does nothing.
    Ref<HorseRoot> self(this);
    if (Collider2DEvent* relay = Collider2DEvent::GetOrAdd(m_HorseTarget.Get()))
        relay->TriggerEnter2DEvent.Add(
            [self](GameObject*, Collider2D& other) {
                if (HorseRoot* h = self.Get()) h->OnTargetTrigger(other);
            },
            this);
    if (VisibleEvent* relay = VisibleEvent::GetOrAdd(m_SceneHorse.Get()))
        relay->BecameInvisibleEvent.Add(
            [self] {
                if (HorseRoot* h = self.Get()) h->PutBackIfUnseen(h->m_Visible.Get());
            },
            this);
    SpriteRenderer* second = m_Visible.Get();
    if (VisibleEvent* relay = VisibleEvent::GetOrAdd(second ? second->GetGameObject() : nullptr))
        relay->BecameInvisibleEvent.Add(
            [self] {
                if (HorseRoot* h = self.Get()) h->PutBackIfUnseen(h->m_SceneHorseRenderer.Get());
            },
            this);
}

void HorseRoot::PutBackIfUnseen(const SpriteRenderer* other) {
    // Each picture's handler passes in the other picture. Say the second one leaves the view
    // first: the scene horse is still seen, so nothing happens; when the scene horse leaves too,
    // its handler finds the second unseen and the carrier goes back. In Control or Wait, leaving
    // the view changes nothing.
    if (m_State == HorseState::LostControl && !Seen(other)) PutBack();
}

void HorseRoot::PutBack() {
    if (GameObject* target = m_TargetTransform.Get()) {
        target->SetLocalPosition(m_TargetStart);
        target->SetLocalScale({1, 1, 1});
    }
    // Leaving LostControl makes later invisible events do nothing until the next fall.
    m_State = HorseState::Wait;
    if (ActionButton* button = m_ActionButton.Get()) button->Reset();
}

void HorseRoot::ActionBegin() {
    // The upper bound is exclusive: the draw gives 0 or 1, Up or Jump. It is kept in the field
    // because Anim_HorseEnd asks for the kind later.
    m_AnimType = static_cast<HorseAnimType>(Random::Range(0, 2));
    Ref<HorseRoot> self(this);
    RoomTemplate::Load(
        m_HorseTarget.Get(), names::templ::Horse,
        [self](GameObject* instance) {
            HorseRoot* h = self.Get();
            if (!h) return;
            Animator* animator = instance->GetComponent<Animator>();
            h->m_RideAnimator = animator;
            if (animator) animator->Play(h->m_AnimType == HorseAnimType::Up ? names::state::Up : names::state::Jump);
            if (Prince* prince = h->m_ScenePrince.Get()) prince->Forbid();
            h->m_Ride = instance;
            // The standing horse is hidden only once the ride exists, so a failed load leaves it
            // in view and the second callback has just the prince and the hot-spot to restore.
            if (GameObject* horse = h->m_SceneHorse.Get()) horse->SetActive(false);
        },
        [self] {
            HorseRoot* h = self.Get();
            if (!h) return;
            if (Prince* prince = h->m_ScenePrince.Get()) prince->ActionEnd();
            if (ActionButton* button = h->m_ActionButton.Get()) button->Reset();
        });
}

void HorseRoot::MoveCamera(float x, float seconds) {
    // The follower would work against the tween by moving the camera to its own target, so it
    // stays off until the caller's delayed call turns it on.
    if (CameraFollow* follow = m_CameraFollow.Get()) follow->SetEnabled(false);
    if (Camera* main = Camera::Main())
        Tween::MoveTo(main->GetGameObject(),
                      {{"position", Vector3{x, CameraY, CameraZ}}, {"time", seconds}, {"easetype", "linear"}});
}

void HorseRoot::Anim_ChangeCharacter() {
    GameObject* target = m_TargetTransform.Get();
    if (!target) return;
    MoveCamera(target->Position().x, ToHorseSeconds);
    Ref<HorseRoot> self(this);
    // The wait equals the tween's length, so the follower takes over where the camera has arrived,
    // and steering starts only then.
    App::Instance().Tool().DelayCall(
        [self] {
            HorseRoot* h = self.Get();
            if (!h) return;
            if (CameraFollow* follow = h->m_CameraFollow.Get()) {
                follow->m_Target = h->m_HorseTarget;
                follow->SetEnabled(true);
            }
            h->m_State = HorseState::Control;
            if (Prince* prince = h->m_ScenePrince.Get()) {
                // As a child of the carrier he travels with the horse, so when he falls his
                // position is already where the ride ended.
                prince->Owner().SetParent(h->m_HorseTarget.Get(), true);
                // Riding hidden: neither his own walking nor any hot-spot while the child steers.
                prince->m_State = PrinceState::WalkTo;
            }
        },
        ToHorseSeconds);
}

void HorseRoot::Update() {
    if (m_State == HorseState::Control) Steer();
}

void HorseRoot::Steer() {
    Prince* prince = m_ScenePrince.Get();
    GameObject* target = m_TargetTransform.Get();
    if (!prince || !target) return;
    prince->m_Speed = m_Speed;
    prince->SetDirection(m_Direction);
    MgrAudio& audio = App::Instance().Audio();
    Animator* ride = m_RideAnimator.Get();
    std::vector<Finger> fingers = Gestures::Get().FingersDown();
    if (fingers.empty()) {
        // The loop is started and stopped only on a change, as this runs every frame.
        if (audio.IsSoundPlaying(names::sound::HorsewalkLoop)) audio.StopSound(names::sound::HorsewalkLoop);
        m_Speed = Vector3{};
        if (ride) ride->SetBool(names::param::Walk, false);
        return;
    }
    if (!audio.IsSoundPlaying(names::sound::HorsewalkLoop)) audio.PlaySound(names::sound::HorsewalkLoop, true, 1, 1);
    const Camera* main = Camera::Main();
    if (!main) return;
    // With several fingers held, the last in the list steers; only its horizontal place counts.
    const Vector2 screen = fingers.back().position;
    const float x = main->ScreenToWorldPoint({screen.x, screen.y, 0}).x;
    if (ride) ride->SetBool(names::param::Walk, true);
    m_Direction = x > target->Position().x ? Vector3::Right() : Vector3::Left();
    // The direction's sign mirrors the carrier: a start scale of 1.5 becomes -1.5 when heading
    // left. Working from the start scale, not the current one, keeps the sign from flipping on
    // each frame.
    target->SetLocalScale({m_TargetScale.x * m_Direction.x, m_TargetScale.y, m_TargetScale.z});
    m_Speed = m_Direction * m_WalkSpeed;
    target->Translate(m_Speed * Time::DeltaTime());
}

void HorseRoot::OnTargetTrigger(Collider2D& other) {
    if (!other.CompareTag(names::tag::OutRange)) return;
    if (Animator* ride = m_RideAnimator.Get()) ride->Play(names::state::Down);
    // From here Update no longer calls Steer, so the sound loop, the speed and the prince's own
    // speed have to be cleared below.
    m_State = HorseState::LostControl;
    MgrAudio& audio = App::Instance().Audio();
    if (audio.IsSoundPlaying(names::sound::HorsewalkLoop)) audio.StopSound(names::sound::HorsewalkLoop);
    m_Speed = Vector3{};
    if (Prince* prince = m_ScenePrince.Get()) {
        prince->m_State = PrinceState::Action;
        prince->m_Speed = Vector3{};
    }
    ResetCharacter();
}

void HorseRoot::ResetCharacter() {
    Prince* prince = m_ScenePrince.Get();
    if (!prince) return;
    MoveCamera(prince->Owner().Position().x, ToPrinceSeconds);
    Ref<HorseRoot> self(this);
    App::Instance().Tool().DelayCall(
        [self] {
            HorseRoot* h = self.Get();
            if (!h) return;
            Prince* p = h->m_ScenePrince.Get();
            if (!p) return;
            if (CameraFollow* follow = h->m_CameraFollow.Get()) {
                follow->m_Target = p->GetGameObject();
                follow->SetEnabled(true);
            }
            // Taken off the carrier, so that he does not move with it when PutBack returns it to
            // its start.
            p->Owner().SetParent(nullptr, true);
            p->SetDirection(h->m_Direction);
        },
        ToPrinceSeconds);
}

void HorseRoot::Anim_HorseAppear() {
    if (GameObject* horse = m_SceneHorse.Get()) horse->SetActive(true);
}

void HorseRoot::Anim_HorseEnd() {
    if (Prince* prince = m_ScenePrince.Get()) prince->ActionEnd();
    // After a jump the hot-spot is armed here; after Up that waits for PutBack, once both pictures
    // are out of view.
    if (m_AnimType == HorseAnimType::Jump)
        if (ActionButton* button = m_ActionButton.Get()) button->Reset();
    App::Instance().Prefab().DestroyLater(m_Ride.Get(), 0);
}

}  // namespace pc
