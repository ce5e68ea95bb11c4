/*
 * Moves one arrow between three conditions: nocked on the bow, in flight, and landed. Shoot
 * releases it, the collision relay set up in Start calls LandArrow on the first hit, and
 * UpdateArrow calls NockArrow once it has dropped too far. m_Nocked and m_Landed hold the
 * condition and are never both true. The rest starts and stops the hoof sound with the ride, and
 * plays the clips for shooting, being startled and falling.
 */
#include "outdoor/hunting/HUN_Prince.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "interaction/Collider2DEvent.h"
#include "outdoor/hunting/MS_HUN.h"
#include "platform/anim/Animator.h"
#include "platform/input/Gestures.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/services/Log.h"
#include "platform/time/Random.h"
#include "platform/ui/TweenScale.h"

namespace pc {

PC_REGISTER(HUN_Prince) {
    r.Field("m_ArrowTra", &HUN_Prince::m_ArrowTra)
        .Field("m_Arrow", &HUN_Prince::m_Arrow)
        .Field("m_ArrowBody", &HUN_Prince::m_ArrowBody)
        .Field("m_ArrowAngle", &HUN_Prince::m_ArrowAngle)
        .Method("Shoot", &HUN_Prince::Shoot);
}

// Null when there is no app, when the current scene is not an MS_HUN, or when its prince is unset,
// so callers must check.
Prince* HUN_Prince::OfScene() {
    App* app = App::Current();
    if (!app) return nullptr;
    auto* scene = app->SceneAs<MS_HUN>();
    if (!scene) return nullptr;
    GameObject* prince = scene->m_Prince.Get();
    return prince ? prince->GetComponent<Prince>() : nullptr;
}

float HUN_Prince::FlightAngle(Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length <= 0) return 0;
    constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
    // The arc cosine gives 0 to 180 without a side, and the sign of y adds it: (3, -4) has length
    // 5, acos(0.6) is about 53.1, so the result is -53.1. The clamp keeps a rounding error just
    // past 1 from turning into NaN.
    const float unsignedAngle = std::acos(std::clamp(v.x / length, -1.0f, 1.0f)) * kRadToDeg;
    return v.y < 0 ? -unsignedAngle : unsignedAngle;
}

void HUN_Prince::Start() {
    Prince::Start();
    GameObject* arrow = m_Arrow.Get();
    if (arrow) m_ArrowBody = arrow->GetComponent<Rigidbody2D>();
    Ref<HUN_Prince> self(this);
    // The hits happen on the arrow's object, not on the prince, so a relay there passes them on.
    if (Collider2DEvent* relay = m_ArrowBody.Get() ? Collider2DEvent::GetOrAdd(arrow) : nullptr)
        relay->ColliderEnter2DEvent.Add(
            [self](GameObject*, const Collision2D&) {
                if (HUN_Prince* p = self.Get()) p->LandArrow();
            },
            this);
    NockArrow();
}

void HUN_Prince::OnEnable() {
    // Replaces the base prince's finger-down handler: in the forest every tap only matters
    // after a fall.
    m_TapListener = Gestures::Get().AddFingerDownListener([this](const FingerDownEvent&) { OnAnyFingerDown(); }, this);
}

void HUN_Prince::OnDisable() {
    if (m_TapListener) Gestures::Get().RemoveFingerDownListener(m_TapListener);
    // Zero means no listener, so a second disable removes nothing.
    m_TapListener = 0;
}

void HUN_Prince::Update() {
    Prince::Update();
    UpdateArrow();
    UpdateHoofLoop();
}

// After the animations, so the arrow sits on the bow where it is drawn this frame.
void HUN_Prince::LateUpdate() {
    if (m_Nocked) PlaceArrowAtBow();
}

void HUN_Prince::UpdateArrow() {
    Rigidbody2D* body = m_ArrowBody.Get();
    GameObject* arrow = m_Arrow.Get();
    GameObject* bow = m_ArrowTra.Get();
    // A nocked arrow is left to LateUpdate, which places it after the animations have moved the
    // bow.
    if (!body || !arrow || m_Nocked) return;
    // Tested before the landed case, so an arrow that had landed and then fell is fetched back
    // too: with the bow at y 1, anything under -11 counts as lost.
    if (bow && arrow->Position().y < bow->Position().y - LostDepth) {
        NockArrow();
        return;
    }
    m_ArrowAngle = m_Landed ? 0 : FlightAngle(body->Velocity());
    arrow->SetRotation(m_ArrowAngle);
}

void HUN_Prince::LandArrow() {
    Rigidbody2D* body = m_ArrowBody.Get();
    // Only the first hit of a shot counts; later bounces find m_Landed set.
    if (m_Nocked || m_Landed || !body) return;
    m_Landed = true;
    body->SetVelocity({});
    body->SetAngularVelocity(0);
    body->SetFreezeRotation(true);
}

void HUN_Prince::NockArrow() {
    Rigidbody2D* body = m_ArrowBody.Get();
    if (!body || !m_Arrow.Get() || !m_ArrowTra.Get()) return;
    m_Nocked = true;
    m_Landed = false;
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetVelocity({});
    body->SetAngularVelocity(0);
    // Undoes the shrinking that the last shot's tween applied.
    m_Arrow->SetLocalScale(Vector3::One());
    PlaceArrowAtBow();
}

void HUN_Prince::PlaceArrowAtBow() {
    GameObject* arrow = m_Arrow.Get();
    GameObject* bow = m_ArrowTra.Get();
    if (!arrow || !bow) return;
    arrow->SetPosition(bow->Position());
    // Facing right the arrow copies the bow's local rotation; facing left it gets a fixed world
    // angle instead. The angle is then read back as a world rotation, so m_ArrowAngle means the
    // same in both cases.
    if (GetDirection() == Vector3::Right()) arrow->SetLocalRotation(bow->LocalRotation());
    else arrow->SetRotation(LeftAimDegrees);
    m_ArrowAngle = arrow->Rotation();
}

void HUN_Prince::UpdateHoofLoop() {
    MgrAudio& audio = App::Instance().Audio();
    // Acts only when the sound and the walk disagree, so the loop is not started afresh every
    // frame.
    const bool playing = audio.IsSoundPlaying(names::sound::HorsewalkLoop);
    const bool walking = IsWalkSet();
    if (walking && !playing) audio.PlaySound(names::sound::HorsewalkLoop, true, 1, 1);
    else if (!walking && playing) audio.StopSound(names::sound::HorsewalkLoop);
}

void HUN_Prince::ActionBegin(ActionType action, GameObject* target) {
    Prince::ActionBegin(action, target);
    if (action != ActionType::Shoot) return;
    // He turns to the animal he shoots at, so the arrow never flies away from it.
    if (target) SetDirection(target->Position().x < Owner().Position().x ? Vector3::Left() : Vector3::Right());
    // This only starts the clip; the arrow leaves later, when the clip's event calls Shoot.
    PlayActionClip(names::state::Shoot);
}

void HUN_Prince::PlayActionClip(const char* state) {
    Animator* animator = m_Animator.Get();
    if (animator && animator->HasState(state)) {
        animator->Play(state, 0, 0);
        return;
    }
    // Only the clip's own event would end the action: without it he would never ride again.
    Log::Error(std::string("HUN_Prince ") + Owner().Path() + ": no animation state \"" + state + "\"");
    ActionEnd();
}

void HUN_Prince::Shoot() {
    GameObject* arrow = m_Arrow.Get();
    GameObject* bow = m_ArrowTra.Get();
    Rigidbody2D* body = m_ArrowBody.Get();
    if (!arrow || !bow || !body) return;
    m_Nocked = false;
    m_Landed = false;
    // The body must be dynamic again before the impulse, since a kinematic one ignores forces.
    // Rotation is unfrozen because LandArrow froze it.
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->SetFreezeRotation(false);
    PlaceArrowAtBow();
    arrow->SetLocalScale(Vector3::One());
    // Clears leftover motion so the impulse alone decides the flight.
    body->SetVelocity({});
    body->SetAngularVelocity(0);
    // Must come before the impulse, whose speed is 5 divided by the mass: about 16.7 at 0.3 and
    // 6.25 at 0.8.
    body->SetMass(Random::Range(ArrowMassMin, ArrowMassMax));
    // The impulse goes along the arrow as aimed, so the bow's tilt (or the left-facing turn)
    // sends it up as well as forward.
    const float aim = arrow->Rotation() * (3.14159265358979f / 180.0f);
    // Facing left, 160.2 degrees gives roughly (-4.7, 1.7): left and a little up.
    const Vector2 impulse{ArrowImpulse * std::cos(aim), ArrowImpulse * std::sin(aim)};
    body->AddForce(impulse, ForceMode2D::Impulse);
    TweenScale::Begin(arrow, ShrinkSeconds, Vector3{ShrinkScale, ShrinkScale, ShrinkScale});
    App::Instance().Audio().PlaySound(names::sound::Arrow, false, 1, 1);
}

void HUN_Prince::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag(names::tag::Squirrel)) return;
    m_State = PrinceState::Action;
    StandStill();
    // An even chance between falling off and a mere fright.
    PlayActionClip(Random::Range(0.0f, 1.0f) > 0.5f ? names::state::Unseat : names::state::Scare);
}

void HUN_Prince::OnAnyFingerDown() {
    Animator* animator = m_Animator.Get();
    // A normalized time above 1 means the fall has played through once, so taps during the fall
    // are ignored.
    if (animator && animator->IsInState(names::state::Unseat) && animator->NormalizedTime() > 1)
        animator->Play(names::state::Goup, 0, 0);
}

}  // namespace pc
