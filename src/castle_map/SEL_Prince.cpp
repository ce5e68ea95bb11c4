/*
 * Moves the prince over the castle map, either after the child's finger or through a scripted
 * sequence. Update handles free walking and steps aside while m_FloorState is Changing. A sequence
 * begins in a Go method, which sets that state and walks him to a spot; the tween then calls the
 * arrival method by name, and Later chains the timed steps that follow. Stairs and rope sequences
 * end by setting a floor again, which gives control back. Room and field sequences leave the state
 * at Changing, because a scene load ends them.
 */
#include "castle_map/SEL_Prince.h"

#include <algorithm>
#include <cmath>

#include "castle_map/MS_SEL.h"
#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrData.h"
#include "core/MgrLoading.h"
#include "core/MgrTool.h"
#include "platform/anim/Animator.h"
#include "platform/input/Gestures.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

namespace pc {

// The method names matter as much as the fields: WalkToSpot hands the arrival methods to the tween
// as strings. Renaming one means changing it here and in the Go method that passes it.
PC_REGISTER(SEL_Prince) {
    r.Field("m_FloorState", &SEL_Prince::m_FloorState)
        .Field("m_FirstFloorLimit", &SEL_Prince::m_FirstFloorLimit)
        .Field("m_SecondFloorLimit", &SEL_Prince::m_SecondFloorLimit)
        .Field("m_SecondStartPos", &SEL_Prince::m_SecondStartPos)
        .Field("m_Mask", &SEL_Prince::m_Mask)
        .Field("m_PlotStairs", &SEL_Prince::m_PlotStairs)
        .Field("m_PlotRope", &SEL_Prince::m_PlotRope)
        .Field("m_PlotStable", &SEL_Prince::m_PlotStable)
        .Field("m_PlotKitchen", &SEL_Prince::m_PlotKitchen)
        .Field("m_PlotArmour", &SEL_Prince::m_PlotArmour)
        .Field("m_PlotBedroom", &SEL_Prince::m_PlotBedroom)
        .Field("m_PlotArchery", &SEL_Prince::m_PlotArchery)
        .Field("m_PlotHunting", &SEL_Prince::m_PlotHunting)
        .Field("m_PlotStairsDown", &SEL_Prince::m_PlotStairsDown)
        .Field("m_CameraFollow", &SEL_Prince::m_CameraFollow)
        .Field("m_SceneRoot", &SEL_Prince::m_SceneRoot)
        .Field("m_Rope", &SEL_Prince::m_Rope)
        .Method("GoUpStairs", &SEL_Prince::GoUpStairs)
        .Method("GoDownStairs", &SEL_Prince::GoDownStairs)
        .Method("GoDownRope", &SEL_Prince::GoDownRope)
        .Method("GoUpRope", &SEL_Prince::GoUpRope)
        .Method("GoToStable", &SEL_Prince::GoToStable)
        .Method("GoToKitchen", &SEL_Prince::GoToKitchen)
        .Method("GoToArmour", &SEL_Prince::GoToArmour)
        .Method("GoToBedroom", &SEL_Prince::GoToBedroom)
        .Method("GoToArchery", &SEL_Prince::GoToArchery)
        .Method("GoToHunting", &SEL_Prince::GoToHunting)
        .Method("JustStopWalk", &SEL_Prince::JustStopWalk)
        .Method("PlayStairsAnim", &SEL_Prince::PlayStairsAnim)
        .Method("PlayStairsDownAnim", &SEL_Prince::PlayStairsDownAnim)
        .Method("PlayRopeToDown", &SEL_Prince::PlayRopeToDown)
        .Method("PlayRopeToUp", &SEL_Prince::PlayRopeToUp)
        .Method("PlayUpAfter", &SEL_Prince::PlayUpAfter)
        .Method("PlayEnterStable", &SEL_Prince::PlayEnterStable)
        .Method("PlayEnterKitchen", &SEL_Prince::PlayEnterKitchen)
        .Method("PlayEnterArmour", &SEL_Prince::PlayEnterArmour)
        .Method("PlayEnterBedroom", &SEL_Prince::PlayEnterBedroom)
        .Method("EndArchery", &SEL_Prince::EndArchery)
        .Method("EndHunting", &SEL_Prince::EndHunting);
}

namespace {

const Vector3 kRight{1, 0, 0};
const Vector3 kLeft{-1, 0, 0};

}  // namespace

// The one speed serves both finger walking and the scripted walks. In Update, 3 means that a frame
// of 0.02 s moves him 0.06 units.
SEL_Prince::SEL_Prince() { m_WalkSpeed = 3; }

// The comparison is strict, so a height of exactly SecondFloorAbove still counts as the first
// floor.
FloorState SEL_Prince::FloorOf(Vector3 storedPosition) {
    return storedPosition.y > SecondFloorAbove ? FloorState::SecondFloor : FloorState::FirstFloor;
}

// A limit holds the left end in x and the right end in y. There is none while he changes floors.
const Vector2* SEL_Prince::CurrentLimit() const {
    switch (m_FloorState) {
        case FloorState::FirstFloor: return &m_FirstFloorLimit;
        case FloorState::SecondFloor: return &m_SecondFloorLimit;
        case FloorState::Changing: break;
    }
    return nullptr;
}

void SEL_Prince::Start() {
    // Not the room prince's Start: the map has no hot-spots and blinks instead of idling.
    m_Transform = GetGameObject();
    m_UICamera = Camera::FindByTag(names::tag::UICamera);
    m_Renderer = GetComponent<SpriteRenderer>();
    Camera* main = Camera::Main();
    m_CameraFollow = main ? main->GetComponent<CameraFollow>() : nullptr;
    if (auto* animator = GetComponent<Animator>()) m_Animator = animator;
    m_BaseScale = Owner().LocalScale();
    if (MS_SEL* map = App::Instance().SceneAs<MS_SEL>()) m_SceneRoot = map->m_SceneRoot;
    else Log::Error("SEL_Prince on \"" + Owner().Path() + "\": the scene controller is not MS_SEL");
    m_Rope = GameObject::FindObjectOfType<Rope>(true);
    // The basket begins at the top on every start of the map, whatever state the content gave it.
    SetRopeState(RopeState::Up);

    m_PlotStairs.Hide();
    m_PlotArmour.Hide();
    m_PlotBedroom.Hide();
    m_PlotStairsDown.Hide();
    if (GameObject* mask = m_Mask.Get()) mask->SetActive(false);

    // A stored position of exactly zero counts as none, and the floor set in the content then
    // stands. Otherwise the floor follows from the stored height, which keeps the walking limits
    // in step with where he stands.
    Vector3 stored = App::Instance().Data().m_PrincePos;
    if (!(stored == Vector3::Zero())) m_FloorState = FloorOf(stored);

    Ref<SEL_Prince> self(this);
    App::Instance().Tool().AddRandomRepeat(
        GetGameObject(),
        [self] {
            if (SEL_Prince* p = self.Get()) p->Blink();
        },
        BlinkMinSeconds, BlinkMaxSeconds);
}

void SEL_Prince::Blink() {
    Animator* animator = m_Animator.Get();
    // A blink during a walk would replace the walking animation, so that turn is skipped and the
    // next one tries again.
    if (animator && !IsWalkSet()) animator->Play(names::state::Blink);
}

void SEL_Prince::Update() {
    MS_SEL* map = App::Instance().SceneAs<MS_SEL>();
    if (!map || !map->m_PrinceCanMove) return;
    // Returning before any SetWalk call matters: a sequence walks him by tween with no finger
    // down, and the lines below would stop his walking animation.
    if (IsChanging()) return;
    std::vector<Finger> fingers = Gestures::Get().FingersDown();
    if (fingers.empty()) {
        SetWalk(false);
        return;
    }
    SetWalk(true);
    // With several fingers down, the last in the list leads him.
    const Finger& finger = fingers.back();
    const Camera* main = Camera::Main();
    if (FingerOnInterface(finger.position) || !main) {
        SetWalk(false);
        return;
    }
    GameObject& go = Owner();
    const Vector3 here = go.Position();
    // Only the finger's x counts, so a touch high above or below him still makes him walk
    // sideways.
    const float fingerX = main->ScreenToWorldPoint({finger.position.x, finger.position.y, 0}).x;
    // Without this band he would step past the finger and turn back on every frame.
    if (std::fabs(fingerX - here.x) <= DeadZone) {
        SetWalk(false);
        return;
    }
    SetDirection(fingerX > here.x ? kRight : kLeft);
    // Only walking further outward is stopped. With limits -10 and 10, a prince at 10.05 cannot go
    // right but can go left. The position itself is not clamped, so he may come to rest up to one
    // step beyond a limit.
    if (const Vector2* limit = CurrentLimit()) {
        bool pastLeft = m_Direction.x < 0 && here.x < limit->x;
        bool pastRight = m_Direction.x > 0 && here.x > limit->y;
        if (pastLeft || pastRight) {
            SetWalk(false);
            return;
        }
    }
    go.SetPosition(here + m_Direction * (Time::DeltaTime() * m_WalkSpeed));
}

void SEL_Prince::WalkToSpot(Vector3 target, const std::string& arrival) {
    GameObject& go = Owner();
    // A target straight above or below him counts as left.
    SetDirection(target.x > go.Position().x ? kRight : kLeft);
    SetWalk(true);
    TweenArgs args{{"position", target}, {"speed", m_WalkSpeed}, {"easetype", "linear"}};
    if (!arrival.empty()) args.Set("oncomplete", arrival);
    Tween::MoveTo(&go, args);
}

// Keeps his present height and depth, so that a walk to this point is purely horizontal.
Vector3 SEL_Prince::OwnLevel(float x) const {
    Vector3 p = Owner().Position();
    return {x, p.y, p.z};
}

void SEL_Prince::Remember(const Plot& plot) {
    Vector3 p = plot.Position();
    // Stored as it would stand on the map at its normal size: the map opens unpinched, and a
    // door position taken from a pinched map would put him between the floors.
    if (const GameObject* root = m_SceneRoot.Get()) {
        Vector3 s = root->LossyScale();
        Vector3 o = root->Position();
        // With the root at x = 1 and scale 2, a door seen at x = 7 is stored as 1 + (7 - 1) / 2 =
        // 4. A zero scale on any axis would divide by zero, so the position is then kept as it is.
        if (s.x != 0 && s.y != 0 && s.z != 0)
            p = {o.x + (p.x - o.x) / s.x, o.y + (p.y - o.y) / s.y, o.z + (p.z - o.z) / s.z};
    }
    App::Instance().Data().m_PrincePos = p;
    // Room and field operations rely on this line to enter the changing state; they do not set it
    // themselves.
    m_FloorState = FloorState::Changing;
}

// The step receives the prince as an argument instead of capturing him. If he is gone when the
// time is up, the step is dropped and with it everything it would have chained.
void SEL_Prince::Later(float seconds, std::function<void(SEL_Prince&)> fn) {
    Ref<SEL_Prince> self(this);
    App::Instance().Tool().DelayCall(
        [self, fn = std::move(fn)] {
            if (SEL_Prince* p = self.Get()) fn(*p);
        },
        seconds);
}

void SEL_Prince::SetCollider(bool on) {
    if (auto* body = GetComponent<Collider2D>()) body->SetEnabled(on);
}

void SEL_Prince::ShowPicture(bool show) {
    if (SpriteRenderer* renderer = m_Renderer.Get()) renderer->SetEnabled(show);
}

void SEL_Prince::SetFollow(bool on) {
    if (CameraFollow* follow = m_CameraFollow.Get()) follow->SetEnabled(on);
}

// The stairs steps call this with the follow switched off, since otherwise the follow and the
// tween would both be placing the camera.
void SEL_Prince::MoveCamera(Vector3 to, float seconds) {
    Camera* main = Camera::Main();
    if (!main) return;
    Tween::MoveTo(main->GetGameObject(), {{"position", to}, {"time", seconds}, {"easetype", "linear"}});
}

Vector3 SEL_Prince::StairsCameraPoint() const {
    Vector3 p = Owner().Position();
    const CameraFollow* follow = m_CameraFollow.Get();
    if (!follow) return {p.x, p.y, 0};
    // Only the left limit is applied: with a minimum x of -5, a prince at -8 gives -5, while one
    // beyond the right limit is taken as he stands. The height gets the follow's offset but no
    // limits.
    return {std::max(p.x, follow->m_MinXAndY.x), p.y + follow->m_YOffset, 0};
}

void SEL_Prince::PlayRopePlot(const std::string& state) { m_PlotRope.Play(state); }

void SEL_Prince::Pulley(bool on) {
    MgrAudio& audio = App::Instance().Audio();
    // The sound loops, so each start needs a later Pulley(false) on the same path.
    if (on) audio.PlaySound(names::sound::PulleyLoop, true, 1, 1);
    else audio.StopSound(names::sound::PulleyLoop);
}

void SEL_Prince::SetRopeState(RopeState state) {
    if (Rope* rope = m_Rope.Get()) rope->m_State = state;
}

RopeState SEL_Prince::GetRopeState() const {
    const Rope* rope = m_Rope.Get();
    // Without a rope object the basket counts as being up.
    return rope ? rope->m_State : RopeState::Up;
}

// Door operations.

void SEL_Prince::GoUpStairs() {
    // Set before the walk begins, so that Update stops following the finger and the door buttons
    // refuse further presses.
    m_FloorState = FloorState::Changing;
    WalkToSpot(m_PlotStairs.Position(), "PlayStairsAnim");
}

void SEL_Prince::GoDownStairs() {
    m_FloorState = FloorState::Changing;
    WalkToSpot(m_PlotStairsDown.Position(), "PlayStairsDownAnim");
}

void SEL_Prince::GoDownRope() {
    m_FloorState = FloorState::Changing;
    // This position is good only for choosing where to wait, because the basket is about to move.
    // The steps that board it read the position again.
    const Vector3 rope = m_PlotRope.Position();
    if (GetRopeState() == RopeState::Down) {
        // The basket is below: he waits beside the shaft while it comes up.
        WalkToSpot(OwnLevel(rope.x - RopeWaitOffset), "JustStopWalk");
        PlayRopePlot(names::state::Up);
        Pulley(true);
        Later(RopeTripSeconds, [](SEL_Prince& p) {
            p.PlayRopePlot(names::state::PreDown);
            p.Pulley(false);
            // Boarding starts after the trip up and the jiggle, and the target is read here, when
            // the basket has arrived.
            p.Later(RopeJiggleSeconds, [](SEL_Prince& q) { q.WalkToSpot(q.m_PlotRope.Position(), "PlayRopeToDown"); });
        });
        return;
    }
    PlayRopePlot(names::state::PreDown);
    Pulley(true);
    // The basket is already up, so there is no trip to wait for: he stands through the jiggle and
    // then walks to it.
    Later(RopeJiggleSeconds, [](SEL_Prince& p) {
        p.Pulley(false);
        p.WalkToSpot(p.m_PlotRope.Position(), "PlayRopeToDown");
    });
}

void SEL_Prince::GoUpRope() {
    m_FloorState = FloorState::Changing;
    const Vector3 rope = m_PlotRope.Position();
    // Any state other than Up is treated as a basket standing below, ready to board.
    if (GetRopeState() != RopeState::Up) {
        WalkToSpot(rope, "PlayRopeToUp");
        return;
    }
    // The basket is above: he waits beside the shaft while it comes down.
    WalkToSpot(OwnLevel(rope.x - RopeWaitOffset), "JustStopWalk");
    PlayRopePlot(names::state::Down);
    Pulley(true);
    Later(RopeTripSeconds, [](SEL_Prince& p) {
        p.Pulley(false);
        p.WalkToSpot(p.m_PlotRope.Position(), "PlayRopeToUp");
    });
}

void SEL_Prince::GoToStable() {
    // Stores the return position before the walk; the button that called this also requests the
    // room's scene.
    Remember(m_PlotStable);
    WalkToSpot(m_PlotStable.Position(), "PlayEnterStable");
}

void SEL_Prince::GoToKitchen() {
    Remember(m_PlotKitchen);
    WalkToSpot(m_PlotKitchen.Position(), "PlayEnterKitchen");
}

void SEL_Prince::GoToArmour() {
    Remember(m_PlotArmour);
    WalkToSpot(m_PlotArmour.Position(), "PlayEnterArmour");
}

void SEL_Prince::GoToBedroom() {
    Remember(m_PlotBedroom);
    WalkToSpot(m_PlotBedroom.Position(), "PlayEnterBedroom");
}

void SEL_Prince::GoToArchery() {
    Remember(m_PlotArchery);
    // He stops FieldWalkOffset to the left of the archery spot, and for hunting the same distance
    // to the right of its spot. What was remembered is the spot itself, not the point where this
    // walk ends.
    WalkToSpot(OwnLevel(m_PlotArchery.Position().x - FieldWalkOffset), "EndArchery");
}

void SEL_Prince::GoToHunting() {
    Remember(m_PlotHunting);
    WalkToSpot(OwnLevel(m_PlotHunting.Position().x + FieldWalkOffset), "EndHunting");
}

// Arrivals.

void SEL_Prince::JustStopWalk() {
    // The floor state stays Changing, so he stands still until the pending rope step sends him on.
    SetWalk(false);
    SetDirection(kRight);
}

void SEL_Prince::PlayStairsAnim() {
    StartStairsPlot(m_PlotStairs);
    Later(StairsUpSeconds, [](SEL_Prince& p) {
        p.m_PlotStairs.Hide();
        Vector3 local = p.Owner().LocalPosition();
        // He is moved while his picture is still hidden, so the jump between floors is not seen.
        // The z he had is kept.
        p.Owner().SetLocalPosition({p.m_SecondStartPos.x, p.m_SecondStartPos.y, local.z});
        p.ShowPicture(true);
        p.MoveCamera(p.StairsCameraPoint(), StairsUpCameraSeconds);
        p.SetDirection(kRight);
        p.Later(StairsUpCameraSeconds, [](SEL_Prince& q) {
            // Control returns only after the camera's travel time, so that the follow takes over a
            // camera already in place.
            q.SetFollow(true);
            q.m_FloorState = FloorState::SecondFloor;
            q.SetCollider(true);
        });
    });
}

void SEL_Prince::PlayStairsDownAnim() {
    StartStairsPlot(m_PlotStairsDown);
    Later(StairsDownSeconds, [](SEL_Prince& p) {
        // Going down ends at the spot where the way up begins. Unlike on the way up, his picture
        // stays hidden until the camera has travelled, and the stairs animation stays on until
        // then.
        p.Owner().SetPosition(p.m_PlotStairs.Position());
        p.SetDirection(kLeft);
        p.MoveCamera(p.StairsCameraPoint(), StairsDownCameraSeconds);
        p.Later(StairsDownCameraSeconds, [](SEL_Prince& q) {
            if (GameObject* mask = q.m_Mask.Get()) mask->SetActive(false);
            q.m_PlotStairsDown.Hide();
            q.ShowPicture(true);
            q.SetFollow(true);
            q.m_FloorState = FloorState::FirstFloor;
            q.SetCollider(true);
        });
    });
}

void SEL_Prince::StartStairsPlot(const Plot& plot) {
    // The plot's animation shows him on the stairs; his own picture and body are away meanwhile.
    SetCollider(false);
    SetWalk(false);
    SetFollow(false);
    ShowPicture(false);
    if (GameObject* mask = m_Mask.Get()) mask->SetActive(true);
    plot.Play(names::state::Idle);
}

void SEL_Prince::PlayRopeToDown() {
    SetRopeState(RopeState::Change);
    if (GameObject* mask = m_Mask.Get()) mask->SetActive(false);
    SetCollider(false);
    SetWalk(false);
    // As a child of the basket he is carried along by its movement during the trip.
    if (GameObject* basket = m_PlotRope.m_Transform.Get()) Owner().SetParent(basket, true);
    PlayRopePlot(names::state::Down);
    Pulley(true);
    Later(RopeTripSeconds, [](SEL_Prince& p) {
        // He leaves the basket before he is free to walk; as its child he would be dragged along
        // when it next moves.
        p.Owner().SetParent(p.m_SceneRoot.Get(), true);
        p.m_FloorState = FloorState::FirstFloor;
        p.SetRopeState(RopeState::Down);
        p.SetCollider(true);
        p.Pulley(false);
    });
}

void SEL_Prince::PlayRopeToUp() {
    SetRopeState(RopeState::Change);
    SetCollider(false);
    SetWalk(false);
    if (GameObject* basket = m_PlotRope.m_Transform.Get()) Owner().SetParent(basket, true);
    PlayRopePlot(names::state::Up);
    Pulley(true);
    Later(RopeTripSeconds, [](SEL_Prince& p) {
        p.Owner().SetParent(p.m_SceneRoot.Get(), true);
        // Read after the trip, so it gives the basket's place at the top.
        const Vector3 rope = p.m_PlotRope.Position();
        // The ride is not over yet: the floor and rope states stay at changing until he has
        // stepped out to the left and PlayUpAfter runs.
        p.WalkToSpot({rope.x - RopeStepOutOffset, rope.y, p.Owner().Position().z}, "PlayUpAfter");
        p.Pulley(false);
    });
}

void SEL_Prince::PlayUpAfter() {
    PlayRopePlot(names::state::UpAfter);
    Pulley(true);
    // He may walk again from here on, while the basket's last jiggle and its sound still run for
    // RopeJiggleSeconds.
    m_FloorState = FloorState::SecondFloor;
    SetRopeState(RopeState::Up);
    SetCollider(true);
    Later(RopeJiggleSeconds, [](SEL_Prince& p) { p.Pulley(false); });
}

void SEL_Prince::PlayEnterStable() {
    if (Animator* animator = m_Animator.Get()) animator->Play(names::state::Enter);
    // The direction's x is 1 or -1, so he goes one more unit the way he was walking: arriving from
    // the left at a door at x = 12, he ends at 13.
    Tween::MoveTo(&Owner(), {{"position", OwnLevel(m_PlotStable.Position().x + m_Direction.x)},
                             {"time", EnterSeconds},
                             {"easetype", "linear"}});
}

void SEL_Prince::PlayEnterKitchen() {
    if (Animator* animator = m_Animator.Get()) animator->Play(names::state::Enter);
    // The same step as at the stable, with its length scaled by KitchenStepFactor.
    Tween::MoveTo(&Owner(), {{"position", OwnLevel(m_PlotKitchen.Position().x + m_Direction.x * KitchenStepFactor)},
                             {"time", EnterSeconds},
                             {"easetype", "linear"}});
}

void SEL_Prince::PlayEnterArmour() {
    // The plot's animation takes his place, so his own picture must go or he would be seen twice.
    ShowPicture(false);
    m_PlotArmour.Play(names::state::Idle);
}

void SEL_Prince::PlayEnterBedroom() {
    ShowPicture(false);
    m_PlotBedroom.Play(names::state::Idle);
}

void SEL_Prince::EndArchery() {
    SetWalk(false);
    // The load is requested on arrival with no delay, so the length of the walk decides when the
    // scene changes.
    App::Instance().Loading().LoadScene(names::scene::Archery, 0);
}

void SEL_Prince::EndHunting() {
    SetWalk(false);
    App::Instance().Loading().LoadScene(names::scene::Hunting, 0);
}

}  // namespace pc
