/*
 * Swaps the standing pair for two shoes lying apart, and back. Only m_Shoes2 is watched, so its
 * leaving the view decides for both.
 */
#include "rooms/armoury/Shoes2.h"

namespace pc {

PC_REGISTER(Shoes2) {
    r.Field("m_Shoes", &Shoes2::m_Shoes).Field("m_Shoes1", &Shoes2::m_Shoes1).Field("m_Shoes2", &Shoes2::m_Shoes2);
}

void Shoes2::Start() {
    ARM_TryOn::Start();
    // Sets the starting pictures whatever the scene had active.
    SetActive(m_Shoes, true);
    SetActive(m_Shoes1, false);
    SetActive(m_Shoes2, false);
    WatchVisibility(m_Shoes2);
}

void Shoes2::LeaveItem() {
    SetActive(m_Shoes1, true);
    SetActive(m_Shoes2, true);
}

void Shoes2::PutBack() {
    SetActive(m_Shoes, true);
    SetActive(m_Shoes1, false);
    SetActive(m_Shoes2, false);
}

}  // namespace pc
