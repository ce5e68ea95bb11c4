/*
 * Adds the kitchen's own actions and mishaps to the shared prince. ActionBegin draws the soup and
 * starts the clips, whose events come back through DrinkSoup, SetSoup and SetSpoon; the last two
 * are passed on to the pot in m_Soup. Collisions and triggers end in Flinch, which borrows the
 * Action state for a second.
 */
#include "rooms/kitchen/KIT_Prince.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"
#include "rooms/kitchen/MS_KIT.h"
#include "rooms/kitchen/Soup.h"

namespace pc {

PC_REGISTER(KIT_Prince) {
    r.Field("m_SoupType", &KIT_Prince::m_SoupType)
        .Field("m_SoupResult", &KIT_Prince::m_SoupResult)
        .Field("m_Soup", &KIT_Prince::m_Soup)
        .Method("DrinkSoup", &KIT_Prince::DrinkSoup)
        .Method("SetSoup", &KIT_Prince::SetSoup)
        .Method("SetSpoon", &KIT_Prince::SetSpoon);
}

// Each step may fail: no app, another kind of scene, no prince or no KIT_Prince on him all give
// null, so callers must test the result.
KIT_Prince* KIT_Prince::OfScene() {
    App* app = App::Current();
    if (!app) return nullptr;
    auto* scene = app->SceneAs<MS_KIT>();
    if (!scene) return nullptr;
    GameObject* prince = scene->m_Prince.Get();
    return prince ? prince->GetComponent<KIT_Prince>() : nullptr;
}

void KIT_Prince::ActionBegin(ActionType action, GameObject* target) {
    Prince::ActionBegin(action, target);
    SetDirection(Vector3::Right());
    Animator* animator = m_Animator.Get();
    switch (action) {
        case ActionType::Soup:
            m_SoupType = static_cast<SoupKind>(Random::Range(0, 3));
            m_SoupResult = static_cast<SoupTaste>(Random::Range(0, 2));
            if (animator) {
                // The soup and its taste are handed over before Up starts, so the clip never
                // begins with the values of the previous visit.
                animator->SetInteger(names::param::SoupType, static_cast<int>(m_SoupType));
                animator->SetInteger(names::param::SoupResult, static_cast<int>(m_SoupResult));
                animator->Play(names::state::Up);
            }
            break;
        case ActionType::Fat:
            if (animator) animator->Play(names::state::Fat);
            break;
        default: break;
    }
}

void KIT_Prince::OnCollisionEnter2D(const Collision2D& collision) {
    if (collision.collider && collision.collider->CompareTag(names::tag::Shake)) Flinch(names::sound::HumanOuch);
}

void KIT_Prince::OnTriggerEnter2D(Collider2D& other) {
    if (other.CompareTag(names::tag::Mouse)) Flinch(names::sound::HumanGasp);
}

void KIT_Prince::Flinch(const char* sound) {
    // A flinch sets the state to Action, so a second hit within the same second is ignored here:
    // no new sound and no second timer.
    if (m_State != PrinceState::Control) return;
    m_State = PrinceState::Action;
    if (Animator* animator = m_Animator.Get()) animator->Play(names::state::Ache);
    App::Instance().Audio().PlaySound(sound, false, 1, 1);
    Ref<KIT_Prince> self(this);
    App::Instance().Tool().DelayCall(
        [self] {
            KIT_Prince* p = self.Get();
            // Control is given back only from Action; if something else has changed the state
            // meanwhile, that state is kept.
            if (p && p->m_State == PrinceState::Action) p->m_State = PrinceState::Control;
        },
        FlinchSeconds);
}

void KIT_Prince::DrinkSoup() {
    SpriteRenderer* renderer = m_Renderer.Get();
    if (!renderer) return;
    // Each call flips the order: from 18 to 60, then from 60 to 18. The clip must therefore call
    // this in pairs to leave him behind the pot.
    renderer->SetSortingOrder(renderer->SortingOrder() == SortingBehind ? SortingInFront : SortingBehind);
}

void KIT_Prince::SetSoup() {
    if (Soup* soup = m_Soup.Get()) soup->SetSoup();
}

void KIT_Prince::SetSpoon() {
    if (Soup* soup = m_Soup.Get()) soup->SetSpoon();
}

}  // namespace pc
