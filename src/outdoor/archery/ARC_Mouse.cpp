/*
 * Runs the digging animal of the archery scene as a small state machine. OnClick starts a dig,
 * Update steers and moves it frame by frame, and a delayed call puts it back to rest. Two repeats
 * set up in Start run all the while and act only during a dig, one dropping trail pieces and the
 * other changing the turn. End leads to the WaitEnd state, and the notices that the start hole or
 * the animal has left the view lead to Reset.
 */
#include "outdoor/archery/ARC_Mouse.h"

#include <cmath>

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "interaction/VisibleEvent.h"
#include "outdoor/PictureCopy.h"
#include "outdoor/archery/MS_ARC.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/TweenAlpha.h"

namespace pc {

PC_REGISTER(ARC_Mouse) {
    r.Field("m_Road", &ARC_Mouse::m_Road)
        .Field("m_MoveRoad", &ARC_Mouse::m_MoveRoad)
        .Field("m_StartHole", &ARC_Mouse::m_StartHole)
        .Field("m_Hole", &ARC_Mouse::m_Hole)
        .Field("m_Hole2", &ARC_Mouse::m_Hole2)
        .Field("m_Page1", &ARC_Mouse::m_Page1)
        .Field("m_Page2", &ARC_Mouse::m_Page2)
        .Field("m_State", &ARC_Mouse::m_State)
        .Field("m_Animator", &ARC_Mouse::m_Animator)
        .Field("m_Transform", &ARC_Mouse::m_Transform)
        .Field("m_MoveSpeed", &ARC_Mouse::m_MoveSpeed)
        .Field("m_Turn", &ARC_Mouse::m_Turn)
        .Field("m_Trail", &ARC_Mouse::m_Trail)
        .Field("m_StartPos", &ARC_Mouse::m_StartPos)
        .Field("m_PrinceTransform", &ARC_Mouse::m_PrinceTransform)
        .Method("OnClick", &ARC_Mouse::OnClick)
        .Method("End", &ARC_Mouse::End)
        .Method("Reset", &ARC_Mouse::Reset);
}

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

void SetActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.Get()) g->SetActive(active);
}

// A turning rate from the wriggle's range: -5 to 4 degrees a second.
float RandomTurnRate() { return static_cast<float>(Random::Range(-5, 5)); }

// The angle in (-180, 180].
float Signed(float degrees) {
    // fmod keeps the sign of its input, so both ends need folding: 350 becomes -10, and -190
    // becomes 170. Without this a slight downward tilt stored as 350 would look like a steep
    // upward one to Dig.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

// Turns a vector counter-clockwise in the picture plane and leaves z alone: {1, 0} at 90 degrees
// becomes {0, 1}.
Vector3 AlongAxes(float degrees, Vector3 v) {
    const float c = std::cos(degrees * kDegToRad);
    const float s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

void ARC_Mouse::Start() {
    m_Transform = GetGameObject();
    m_Animator = GetComponent<Animator>();
    if (App* app = App::Current())
        if (auto* scene = app->SceneAs<MS_ARC>()) m_PrinceTransform = scene->m_Prince;
    SetActive(m_Hole2, false);
    SetActive(m_Hole, false);
    SetActive(m_MoveRoad, false);
    m_StartPos = Owner().LocalPosition();
    Ref<ARC_Mouse> self(this);
    MgrTool& tool = App::Instance().Tool();
    // Minimum and maximum are the same here, which makes this repeat a steady one.
    tool.AddRandomRepeat(
        GetGameObject(),
        [self] {
            if (ARC_Mouse* m = self.Get()) m->DropTrail();
        },
        DropEvery, DropEvery);
    tool.AddRandomRepeat(
        GetGameObject(),
        [self] {
            if (ARC_Mouse* m = self.Get()) m->RandomTurn();
        },
        TurnEveryMin, TurnEveryMax);
    // The visibility notice goes to the hole's own object, so a relay there is needed to hear of
    // it here.
    if (VisibleEvent* relay = VisibleEvent::GetOrAdd(m_StartHole.Get()))
        relay->BecameInvisibleEvent.Add(
            [self] {
                if (ARC_Mouse* m = self.Get()) m->OnStartHoleInvisible();
            },
            this);
}

void ARC_Mouse::SetState(MouseState next) {
    // The state must be set before the switch: DropTrail returns at once unless it already reads
    // WalkDown, and the first piece of the dig would be lost.
    m_State = next;
    Animator* animator = m_Animator.Get();
    switch (next) {
        case MouseState::WalkDown:
            m_Turn = RandomTurnRate();
            DropTrail();
            SetActive(m_MoveRoad, true);
            if (animator) animator->Play(names::state::Walk);
            break;
        case MouseState::DownIdle:
            if (animator) animator->Play(names::state::Idle);
            App::Instance().Audio().StopSound(names::sound::MouseLoop);
            break;
        default: break;
    }
}

void ARC_Mouse::OnClick() {
    // Taps during a dig are ignored, so tapping again neither restarts the dig nor adds a second
    // timer to it.
    if (m_State != MouseState::DownIdle) return;
    SetState(MouseState::WalkDown);
    App::Instance().Audio().PlaySound(names::sound::MouseTouch, false, 1, 1);
    Ref<ARC_Mouse> self(this);
    App::Instance().Tool().DelayCall(
        [self] {
            if (ARC_Mouse* m = self.Get()) m->SetState(MouseState::DownIdle);
        },
        DigSeconds);
}

void ARC_Mouse::Update() {
    if (m_State == MouseState::WalkDown) Dig(Time::DeltaTime());
}

void ARC_Mouse::Dig(float dt) {
    MgrAudio& audio = App::Instance().Audio();
    // Checked every frame, so the loop starts with the first digging frame and is not started over
    // while it plays. SetState stops it on the way back to rest.
    if (!audio.IsSoundPlaying(names::sound::MouseLoop)) audio.PlaySound(names::sound::MouseLoop, true, 1, 1);
    GameObject& self = Owner();
    const float y = self.Position().y;
    // Outside the band the turn is overwritten each frame, so a value from RandomTurn cannot lead
    // it further away. At y = -5, above the top of -5.5, it turns by -3 degrees a second, which
    // points it downward.
    if (y > BandTop) m_Turn = -BandTurn;
    else if (y < BandBottom) m_Turn = BandTurn;
    self.Translate(AlongAxes(self.Rotation(), {m_MoveSpeed * dt, 0, 0}));
    const float angle = Signed(self.Rotation());
    // The tilt limit outranks the band. Below the band m_Turn is 3, but at an angle of 6 the rate
    // is still -3, so the climb never grows steep. m_Turn itself is kept for when the tilt is back
    // within the limit.
    const float rate = angle > MaxTilt ? -BandTurn : angle < -MaxTilt ? BandTurn : m_Turn;
    self.SetRotation(self.Rotation() + rate * dt);
    GameObject* page1 = m_Page1.Get();
    GameObject* page2 = m_Page2.Get();
    GameObject* nearer = page1;
    if (page1 && page2) {
        const Vector3 p = self.Position();
        const Vector3 d1 = page1->Position() - p;
        const Vector3 d2 = page2->Position() - p;
        const float s1 = d1.x * d1.x + d1.y * d1.y + d1.z * d1.z;
        const float s2 = d2.x * d2.x + d2.y * d2.y + d2.z * d2.z;
        // Squared distances are enough to tell which page is nearer. On a tie the first page is
        // taken.
        if (s2 < s1) nearer = page2;
    } else if (!page1) {
        nearer = page2;
    }
    // The parent changes only when the nearer page does. As a child of the page it moves along
    // when that page is moved.
    if (nearer && self.Parent() != nearer) self.SetParent(nearer, true);
}

void ARC_Mouse::DropTrail() {
    if (m_State != MouseState::WalkDown) return;
    GameObject& self = Owner();
    GameObject* piece = PictureCopy::Make(m_Road.Get());
    if (!piece) return;
    piece->SetActive(true);
    // The piece joins the same parent as the digger, so that the tunnel stays with the ground it
    // was dug in.
    if (GameObject* parent = self.Parent()) piece->SetParent(parent, true);
    piece->SetPosition(self.Position());
    piece->SetRotation(self.Rotation());
    m_Trail.emplace_back(piece);
    // The 31st piece passes this line and pushes out the first, which brings the list back to 30.
    if (static_cast<int>(m_Trail.size()) <= MaxTrail) return;
    GameObject* oldest = m_Trail.front().Get();
    m_Trail.erase(m_Trail.begin());
    // The faded piece leaves the list at once, and its destruction is delayed by the length of the
    // fade so that the fade can be seen.
    if (oldest) {
        TweenAlpha::Begin(oldest, FadeSeconds, 0);
        App::Instance().Prefab().DestroyLater(oldest, FadeSeconds);
    }
    GameObject* hole = m_StartHole.Get();
    // Once the hole has been switched off, later pieces over the limit skip this part.
    if (hole && hole->ActiveSelf()) {
        TweenAlpha::Begin(hole, FadeSeconds, 0);
        Ref<GameObject> holeRef(hole);
        App::Instance().Tool().DelayCall([holeRef] { SetActive(holeRef, false); }, FadeSeconds);
    }
}

void ARC_Mouse::RandomTurn() {
    if (m_State == MouseState::WalkDown) m_Turn = RandomTurnRate();
}

void ARC_Mouse::OnStartHoleInvisible() {
    // At rest this notice is ignored, even when an earlier dig has left a trail.
    if (m_State == MouseState::DownIdle) return;
    GameObject* prince = m_PrinceTransform.Get();
    GameObject* hole = m_StartHole.Get();
    // Resets only when the prince is to the left of the hole: with him at x = 10 and the hole at
    // 20 it does, with him at 30 the dig goes on.
    if (prince && hole && prince->Position().x < hole->Position().x) Reset();
}

void ARC_Mouse::OnBecameInvisible() {
    if (m_State != MouseState::WaitEnd) return;
    GameObject* prince = m_PrinceTransform.Get();
    // The opposite side from the start hole's rule: here the prince must have passed the animal to
    // the right.
    if (prince && prince->Position().x > Owner().Position().x) Reset();
}

void ARC_Mouse::End() {
    GameObject& self = Owner();
    if (GameObject* hole = m_Hole2.Get()) {
        hole->SetActive(true);
        // The hole is handed to the animal's parent before the step below, since as a child it
        // would be carried along by that step.
        hole->SetParent(self.Parent(), true);
    }
    if (Animator* animator = m_Animator.Get()) animator->Play(names::state::Idle);
    self.Translate(AlongAxes(self.Rotation(), EndStep));
    // Leaving WalkDown stops Dig and both repeats from acting, and lets OnBecameInvisible reset
    // once the animal is out of view.
    m_State = MouseState::WaitEnd;
}

void ARC_Mouse::Reset() {
    SetState(MouseState::DownIdle);
    GameObject& self = Owner();
    self.SetLocalPosition(m_StartPos);
    // End may have moved m_Hole2 to another parent, so each part is taken back under the animal
    // before it is centred and hidden. Only m_MoveRoad also has its rotation cleared.
    for (const Ref<GameObject>* part : {&m_Hole, &m_Hole2, &m_MoveRoad}) {
        GameObject* go = part->Get();
        if (!go) continue;
        go->SetParent(&self, false);
        go->SetLocalPosition({});
        if (part == &m_MoveRoad) go->SetLocalRotation(0);
        go->SetActive(false);
    }
    // The pieces belong to the animal's parent at the time they were dropped, not to the animal,
    // so they have to be destroyed one by one.
    for (const Ref<GameObject>& piece : m_Trail) GameObject::Destroy(piece.Get());
    m_Trail.clear();
}

}  // namespace pc
