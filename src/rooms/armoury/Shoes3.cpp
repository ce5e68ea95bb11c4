/*
 * Swaps the pair in place for the pair left elsewhere; watching m_Shoes2 is what leads to PutBack.
 */
#include "rooms/armoury/Shoes3.h"

namespace pc {

PC_REGISTER(Shoes3) { r.Field("m_Shoes1", &Shoes3::m_Shoes1).Field("m_Shoes2", &Shoes3::m_Shoes2); }

void Shoes3::Start() {
    ARM_TryOn::Start();
    SetActive(m_Shoes1, true);
    SetActive(m_Shoes2, false);
    WatchVisibility(m_Shoes2);
}

void Shoes3::PutBack() {
    FadeIn(m_Shoes1);
    SetActive(m_Shoes2, false);
}

}  // namespace pc
