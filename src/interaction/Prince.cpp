/*
 * Moves the character either by a held finger, polled in UpdateControl, or by a tween begun in
 * WalkToPoint, with m_State deciding which one may move him. Finger-down events stamp
 * m_LastTapTime, which holds the polling back for a moment. A walk ends in OnComplete, which runs
 * the stored callback; an ActionButton event puts him in Action, and ActionEnd returns him to
 * Control. Start has to run first, since it finds the animator, renderer and interface camera and
 * records the scale that turning uses.
 */
#include "interaction/Prince.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrLoading.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
#include "platform/anim/Animator.h"
#include "platform/input/Gestures.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UICamera.h"

namespace pc {

// m_OnArrive is written out as whether it is set, because a callable has no saved form. OnComplete
// must stay registered under exactly this name, which WalkToPoint hands to the tween.
PC_REGISTER(Prince) {
    r.Field("m_State", &Prince::m_State)
        .Field("m_WalkSpeed", &Prince::m_WalkSpeed)
        .Field("m_Speed", &Prince::m_Speed)
        .Field("m_Transform", &Prince::m_Transform)
        .Field("m_Direction", &Prince::m_Direction)
        .Field("m_BaseScale", &Prince::m_BaseScale)
        .Field("m_Animator", &Prince::m_Animator)
        .Custom("m_OnArrive", nullptr, [](const Prince& p) { return nlohmann::json(static_cast<bool>(p.m_OnArrive)); })
        .Field("m_Renderer", &Prince::m_Renderer)
        .Field("m_UICamera", &Prince::m_UICamera)
        .Field("m_LastTapTime", &Prince::m_LastTapTime)
        .Method("ActionEnd", &Prince::ActionEnd)
        .Method("Forbid", &Prince::Forbid)
        .Method("Exit", &Prince::Exit)
        .Method("OnComplete", &Prince::OnComplete)
        .Method("CheckIdle", &Prince::CheckIdle);
}

namespace {

const Vector3 kRight{1, 0, 0};
const Vector3 kLeft{-1, 0, 0};

// Any collider under the point counts, not only the first: a finger on the prince's body also
// lies inside his reach and maybe a hot-spot, and their order says nothing about what the child meant.
bool PointHitsTag(Vector2 point, const char* tag) {
    for (Collider2D* c : Physics2D::OverlapPointAll(point))
        if (c->CompareTag(tag)) return true;
    return false;
}

bool ScreenHitsTag(const Camera* camera, Vector2 screen, const char* tag) {
    if (!camera) return false;
    Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return PointHitsTag({world.x, world.y}, tag);
}

}  // namespace

void Prince::Start() {
    m_Transform = GetGameObject();
    if (auto* renderer = GetComponent<SpriteRenderer>()) m_Renderer = renderer;
    if (auto* animator = GetComponent<Animator>()) m_Animator = animator;
    else if (auto* child = Owner().GetComponentInChildren<Animator>()) m_Animator = child;
    // Taken before the first turn, as SetDirection multiplies this scale by the facing.
    m_BaseScale = Owner().LocalScale();
    m_UICamera = Camera::FindByTag(names::tag::UICamera);

    Ref<Prince> self(this);
    App::Instance().Tool().AddRandomRepeat(
        GetGameObject(),
        [self] {
            if (Prince* p = self.Get()) p->CheckIdle();
        },
        IdleMinSeconds, IdleMaxSeconds);
    // Through a handle: the subscription may outlive this prince until the next scene load empties it.
    m_ActionListener = ActionButton::OnAction().Add([self](ActionType action, GameObject* target) {
        if (Prince* p = self.Get()) p->ActionBegin(action, target);
    });
}

// The listener captures a bare this, so it must be removed whenever he is disabled. The action
// listener lasts from Start to OnDestroy instead, so a disabled prince still goes into Action.
void Prince::OnEnable() {
    m_FingerListener =
        Gestures::Get().AddFingerDownListener([this](const FingerDownEvent& e) { OnFingerDown(e); }, this);
}

void Prince::OnDisable() {
    if (m_FingerListener) Gestures::Get().RemoveFingerDownListener(m_FingerListener);
    m_FingerListener = 0;
}

void Prince::OnDestroy() {
    if (m_ActionListener) ActionButton::OnAction().Remove(m_ActionListener);
    m_ActionListener = 0;
}

void Prince::Update() { UpdateControl(); }

// Called at random intervals by the repeat set up in Start; the Walk test keeps it from cutting
// into a walk animation.
void Prince::CheckIdle() {
    Animator* animator = m_Animator.Get();
    if (m_State == PrinceState::Control && animator && !IsWalkSet()) animator->Play(names::state::Idle);
}

void Prince::OnFingerDown(const FingerDownEvent& e) {
    const Camera* main = Camera::Main();
    if (ScreenHitsTag(main, e.position, names::tag::Prop) || ScreenHitsTag(main, e.position, names::tag::UI))
        m_LastTapTime = static_cast<float>(Time::GameTime());
}

bool Prince::FingerOnInterface(Vector2 screen) const {
    if (ScreenHitsTag(m_UICamera.Get(), screen, names::tag::UI)) return true;
    // Interface buttons hit by the touch dispatcher count too, whatever their collider kind.
    return UICamera::IsOverUI(screen);
}

void Prince::SetWalk(bool walk) {
    if (Animator* animator = m_Animator.Get()) animator->SetBool(names::param::Walk, walk);
}

// HasParameter is asked first so that GetBool is not called for a parameter this animator lacks.
// Without an animator he counts as not walking.
bool Prince::IsWalkSet() const {
    Animator* animator = m_Animator.Get();
    return animator && animator->HasParameter(names::param::Walk) && animator->GetBool(names::param::Walk);
}

void Prince::StandStill() {
    m_Speed = Vector3{};
    SetWalk(false);
}

void Prince::UpdateControl() {
    // The tween owns his position now; going on would clear Walk in the middle of the walk or add
    // a second movement.
    if (m_State == PrinceState::WalkTo) return;
    std::vector<Finger> fingers = Gestures::Get().FingersDown();
    if (m_State == PrinceState::Action || fingers.empty()) {
        StandStill();
        return;
    }
    const Finger& finger = fingers.back();
    if (FingerOnInterface(finger.position)) {
        StandStill();
        return;
    }
    // A tap on a prop at 10.0 s holds off walking until 10.5 s, even with the finger still down.
    // Speed and the Walk flag are left as they were.
    if (Time::GameTime() - m_LastTapTime < TapGuardSeconds) return;
    const Camera* main = Camera::Main();
    if (!main) return;
    Vector3 world = main->ScreenToWorldPoint({finger.position.x, finger.position.y, 0});
    // Without this stop he would turn back and forth around a finger resting on him.
    if (PointHitsTag({world.x, world.y}, names::tag::Prince)) {
        StandStill();
        return;
    }
    SetWalk(true);
    GameObject& go = Owner();
    SetDirection(world.x > go.Position().x ? kRight : kLeft);
    m_Speed = m_Direction * m_WalkSpeed;
    Vector3 p = go.Position();
    // At 2 units a second and a 0.02 s frame he moves 0.04 along x; y and z stay.
    go.SetPosition({p.x + m_Speed.x * Time::DeltaTime(), p.y, p.z});
}

void Prince::WalkToPoint(Vector3 target, std::function<void()> onArrive) {
    m_OnArrive = std::move(onArrive);
    m_State = PrinceState::WalkTo;
    GameObject& go = Owner();
    Vector3 current = go.Position();
    // The callback runs before WalkToPoint returns, and y and z are not adjusted: from (1, 0, 0) a
    // target of (1, 2, 0) leaves him where he is.
    if (target.x == current.x) {
        OnComplete();
        return;
    }
    SetDirection(target.x > current.x ? kRight : kLeft);
    Tween::MoveTo(&go, {{"position", target},
                        {"speed", m_WalkSpeed},
                        {"easetype", "linear"},
                        {"ignoretimescale", false},
                        {"oncomplete", "OnComplete"}});
    if (target.x != current.x || target.y != current.y || target.z != current.z) SetWalk(true);
}

void Prince::OnComplete() {
    // Taken out first: a later, unrelated completion on this object must not start the action again.
    std::function<void()> arrive = std::move(m_OnArrive);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly. This
    // comes before the call because arrive may start another walk that stores its own callback.
    // m_State remains WalkTo unless the callback changes it.
    m_OnArrive = nullptr;
    if (arrive) arrive();
}

void Prince::ActionBegin(ActionType /*action*/, GameObject* /*target*/) { m_State = PrinceState::Action; }

void Prince::ActionEnd() {
    if (SpriteRenderer* renderer = m_Renderer.Get()) renderer->SetEnabled(true);
    m_State = PrinceState::Control;
    if (auto* body = GetComponent<Collider2D>()) body->SetEnabled(true);
}

// Leaves m_State alone and turns off just the collider on his own object; ActionEnd is the
// counterpart that switches both parts on again.
void Prince::Forbid() {
    if (SpriteRenderer* renderer = m_Renderer.Get()) renderer->SetEnabled(false);
    if (auto* body = GetComponent<Collider2D>()) body->SetEnabled(false);
}

void Prince::Exit() {
    if (Animator* animator = m_Animator.Get()) animator->Play(names::state::Exit);
    // The delayed call captures nothing of the prince, so it does not depend on him still
    // existing.
    App::Instance().Tool().DelayCall([] { App::Instance().Loading().LoadScene(names::scene::Select, 0); }, ExitDelay);
}

// Scales from m_BaseScale and not from the current scale, so repeated turns do not build up: a
// base x of 0.8 gives 0.8 facing right and -0.8 facing left.
void Prince::SetDirection(Vector3 facing) {
    m_Direction = facing;
    Owner().SetLocalScale({m_BaseScale.x * facing.x, m_BaseScale.y, m_BaseScale.z});
}

}  // namespace pc
