/*
 * Swaps a standing object for a loaded spill when the prince enters its trigger, and back when it
 * leaves the view. m_Spilling guards the time while the template loads and m_Spill the time after
 * it, so a second spill cannot start during either.
 */
#include "rooms/stable/KickOver.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrPrefab.h"
#include "platform/physics/Collider2D.h"
#include "platform/time/Random.h"
#include "rooms/RoomTemplate.h"
#include "rooms/stable/STA_Prince.h"

namespace pc {

PC_REGISTER(KickOver) {
    r.Field("m_KickOver", &KickOver::m_KickOver)
        .Field("m_ScenePrince", &KickOver::m_ScenePrince)
        .Field("m_Spill", &KickOver::m_Spill);
}

void KickOver::Start() { m_ScenePrince = STA_Prince::OfScene(); }

void KickOver::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag(names::tag::Prince)) return;
    if (m_Spill.Get() || m_Spilling) return;
    STA_Prince* prince = m_ScenePrince.Get();
    // Only a prince walking freely stumbles: one on his way to a hot-spot or acting must not
    // be given control back by the stumble's animation.
    if (!prince || prince->m_State != PrinceState::Control) return;
    // With Chance at 0.5, a draw of 0.3 makes him stumble and a draw of 0.5 or 0.7 does not.
    if (Random::Value() >= Chance) return;
    // The stumble starts at once, without waiting for the spill, and takes him out of the Control
    // state. It plays even if the load then fails.
    prince->PlayKickOver();
    m_Spilling = true;
    Ref<KickOver> self(this);
    RoomTemplate::Load(
        &Owner(), names::templ::KickOver,
        [self](GameObject* instance) {
            KickOver* prop = self.Get();
            if (!prop) return;
            prop->m_Spilling = false;
            App::Instance().Audio().PlaySound(names::sound::WaterDown, false, 1, 1);
            if (GameObject* standing = prop->m_KickOver.Get()) standing->SetActive(false);
            prop->m_Spill = instance;
            STA_Prince* princeNow = prop->m_ScenePrince.Get();
            // The spill is mirrored when he faces right, judged when the load ends and not when he
            // touched the trigger.
            if (princeNow && princeNow->GetDirection() == Vector3::Right()) instance->SetLocalScale({-1, 1, 1});
        },
        [self] {
            // No spill this time; the next stumble may bring one.
            if (KickOver* prop = self.Get()) prop->m_Spilling = false;
        });
}

void KickOver::OnBecameInvisible() {
    GameObject* spill = m_Spill.Get();
    if (!spill) return;
    if (GameObject* standing = m_KickOver.Get()) standing->SetActive(true);
    App::Instance().Prefab().DestroyLater(spill, 0);
    // Cleared here so that the next stumble is not blocked, whenever the destruction takes effect.
    m_Spill.Reset();
}

}  // namespace pc
