/*
 * Restores the dirt and the wash hot-spot together when the object goes out of view.
 */
#include "rooms/stable/HorseReset.h"

#include "interaction/ActionButton.h"
#include "rooms/stable/STA_Prince.h"

namespace pc {

PC_REGISTER(HorseReset) {
    r.Field("m_ActionButton", &HorseReset::m_ActionButton)
        .Field("m_Dirty", &HorseReset::m_Dirty)
        .Field("m_ScenePrince", &HorseReset::m_ScenePrince);
}

void HorseReset::Start() { m_ScenePrince = STA_Prince::OfScene(); }

void HorseReset::OnBecameInvisible() {
    STA_Prince* prince = m_ScenePrince.Get();
    // In any state but Control nothing is reset, and the next chance comes when the object leaves
    // the view again.
    if (!prince || prince->m_State != PrinceState::Control) return;
    if (ActionButton* button = m_ActionButton.Get()) button->Reset();
    if (GameObject* dirt = m_Dirty.Get()) dirt->SetActive(true);
}

}  // namespace pc
