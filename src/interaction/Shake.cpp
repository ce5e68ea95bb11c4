/*
 * Takes a prop through wobble, fall, fade and return, driven by presses, collisions and visibility
 * events, with m_ShakeState deciding what a press does. Timed steps go through DelayCall and hold
 * a Ref, so they do nothing once the object is gone. The body type carries the physical side:
 * Static while hanging, Dynamic while falling. OnBecameInvisible reverses what the fall changed,
 * including the tag, alpha, collider and the ignored pair with the prince.
 */
#include "interaction/Shake.h"

#include <algorithm>

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "interaction/Prince.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TweenAlpha.h"

namespace pc {

PC_REGISTER(Shake) {
    r.Field("_ObjectType", &Shake::m_ObjectType)
        .Field("m_ShakeState", &Shake::m_ShakeState)
        .Field("m_Animator", &Shake::m_Animator)
        .Field("m_PrinceCollider", &Shake::m_PrinceCollider)
        .Field("m_Transform", &Shake::m_Transform)
        .Field("m_StartPosition", &Shake::m_StartPosition)
        .Field("m_Renderer", &Shake::m_Renderer)
        .Field("m_Prince", &Shake::m_Prince)
        .Method("OnPress", &Shake::OnPress);
}

// The grass sound is also what a value outside the enum gets.
const char* Shake::TouchSound(ShakeObjectType type) {
    switch (type) {
        case ShakeObjectType::Pork: return names::sound::TouchPork;
        case ShakeObjectType::Vegetable:
        case ShakeObjectType::RopeVege: return names::sound::TouchGrass;
        case ShakeObjectType::Onion: return names::sound::TouchShallot;
    }
    return names::sound::TouchGrass;
}

Rigidbody2D* Shake::Body() const { return GetComponent<Rigidbody2D>(); }

Collider2D* Shake::OwnCollider() const { return GetComponent<Collider2D>(); }

namespace {
// Without a prince in the scene there is nothing to keep apart.
void IgnorePrince(Collider2D* own, Collider2D* prince, bool ignore) {
    if (own && prince) Physics2D::IgnoreCollision(own, prince, ignore);
}
}  // namespace

// Null for the other kinds, so callers can skip the rope without checking the type.
GameObject* Shake::Rope() const { return m_ObjectType == ShakeObjectType::RopeVege ? Owner().Child(0) : nullptr; }

void Shake::Start() {
    if (auto* renderer = GetComponent<SpriteRenderer>()) m_Renderer = renderer;
    m_Transform = GetGameObject();
    m_StartPosition = Owner().Position();
    // The scene's prince is the kitchen's one; found by class rather than through the controller.
    if (Prince* prince = GameObject::FindObjectOfType<Prince>()) {
        m_Prince = prince;
        if (auto* body = prince->GetComponent<Collider2D>()) m_PrinceCollider = body;
    }
    if (Rigidbody2D* body = Body()) {
        body->SetGravityScale(GravityScale);
        // Static, so gravity has no effect until the second tap makes the body Dynamic.
        body->SetBodyType(RigidbodyType2D::Static);
    }
    // An animator already assigned is kept. It is then disabled so that nothing plays before the
    // first tap.
    if (!m_Animator.Get())
        if (auto* animator = GetComponent<Animator>()) m_Animator = animator;
    if (Animator* animator = m_Animator.Get()) animator->SetEnabled(false);
    m_ShakeState = ShakeState::Hang;
}

void Shake::OnPress(int pressed) {
    // Releases arrive here too; counting them would let a single tap both wobble and drop the
    // food.
    if (!pressed) return;
    App& app = App::Instance();
    if (m_ShakeState == ShakeState::Hang) {
        m_ShakeState = ShakeState::Shake;
        if (Animator* animator = m_Animator.Get()) {
            animator->SetEnabled(true);
            animator->Play(names::state::Shake, 0, 0);
        }
        app.Audio().PlayOneShot(TouchSound(m_ObjectType), 1, 1);
        Ref<Shake> self(this);
        app.Tool().DelayCall(
            [self] {
                Shake* s = self.Get();
                if (!s) return;
                if (Animator* animator = s->m_Animator.Get()) animator->SetEnabled(false);
                // A second tap within the 2 s has already set Fall, and this timer must not turn
                // that back into Hang.
                if (s->m_ShakeState == ShakeState::Shake) s->m_ShakeState = ShakeState::Hang;
            },
            WobbleSeconds);
        return;
    }
    if (m_ShakeState != ShakeState::Shake) return;
    Prince* prince = m_Prince.Get();
    // With no prince, or while he walks to a prop or acts, the food goes on wobbling and does not
    // drop.
    if (!prince || prince->m_State != PrinceState::Control) return;
    app.Audio().PlayOneShot(TouchSound(m_ObjectType), 1, 1);
    if (GameObject* rope = Rope()) TweenAlpha::Begin(rope, FadeSeconds, 0);
    m_ShakeState = ShakeState::Fall;
    // No longer tagged as a prop, so a finger on the falling food does not by itself start
    // Prince's tap guard.
    Owner().SetTag(names::tag::Shake);
    if (Animator* animator = m_Animator.Get()) animator->SetEnabled(false);
    if (Rigidbody2D* body = Body()) body->SetBodyType(RigidbodyType2D::Dynamic);
}

void Shake::OnCollisionEnter2D(const Collision2D& collision) {
    Collider2D* other = collision.collider;
    if (!other) return;
    App& app = App::Instance();
    Ref<Shake> self(this);
    if (other->CompareTag(names::tag::Ground)) {
        // The speed of the landing itself: after the solver has stopped the body its own
        // velocity is about zero.
        float speed = collision.relativeVelocity.Magnitude();
        // A landing at 2.5 passes 2.5 / 5 = 0.5, one at 5 or more passes 1, and one at 0.5 or less
        // is silent.
        if (speed > LandedSpeed)
            app.Audio().PlayOneShot(names::sound::GrassDown, std::clamp(speed / LandingLoudSpeed, 0.0f, 1.0f), 1);
        app.Tool().DelayCall(
            [self] {
                Shake* s = self.Get();
                if (!s) return;
                TweenAlpha::Begin(s->GetGameObject(), VanishSeconds, 0);
                if (Collider2D* own = s->OwnCollider()) own->SetEnabled(false);
                // With its collider off, a body left Dynamic would drop through the ground while
                // it fades.
                if (Rigidbody2D* body = s->Body()) body->SetBodyType(RigidbodyType2D::Static);
                s->m_ShakeState = ShakeState::Disappear;
            },
            VanishDelay);
        // Done at once and not after the delay, so the prince can walk through landed food while
        // it waits to fade.
        IgnorePrince(OwnCollider(), m_PrinceCollider.Get(), true);
    } else if (other->CompareTag(names::tag::Prince)) {
        // The bump lasts 0.3 s before the pair is ignored; after that, food resting on him can
        // fall on to the ground.
        app.Tool().DelayCall(
            [self] {
                Shake* s = self.Get();
                if (!s) return;
                Collider2D* own = s->OwnCollider();
                IgnorePrince(own, s->m_PrinceCollider.Get(), true);
                // Off and on again, so the contacts are worked out afresh without the prince.
                if (own) {
                    own->SetEnabled(false);
                    own->SetEnabled(true);
                }
            },
            PrinceIgnoreDelay);
    }
}

// Returns to the position recorded in Start, so a hook moved since then is not followed.
void Shake::OnBecameInvisible() {
    m_ShakeState = ShakeState::Hang;
    Owner().SetTag(names::tag::Prop);
    Owner().SetPosition(m_StartPosition);
    Owner().SetRotation(0);
    // The vanish step takes alpha to 0, so the food has to be faded back in.
    TweenAlpha::Begin(GetGameObject(), FadeSeconds, 1);
    Collider2D* own = OwnCollider();
    if (own) own->SetEnabled(true);
    IgnorePrince(own, m_PrinceCollider.Get(), false);
    if (GameObject* rope = Rope()) TweenAlpha::Begin(rope, FadeSeconds, 1);
    // Hung back up: a body still falling from before would drop again from the hook.
    if (Rigidbody2D* body = Body()) {
        body->SetVelocity({});
        body->SetAngularVelocity(0);
        body->SetBodyType(RigidbodyType2D::Static);
    }
}

}  // namespace pc
