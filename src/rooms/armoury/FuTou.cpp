/*
 * Swaps the axe on the stand for the leaning one and back, watching only the leaning one.
 */
#include "rooms/armoury/FuTou.h"

#include "core/App.h"
#include "core/MgrTool.h"

namespace pc {

PC_REGISTER(FuTou) {
    r.Field("m_FuTou1", &FuTou::m_FuTou1).Field("m_FuTou2", &FuTou::m_FuTou2).Field("m_Delay", &FuTou::m_Delay);
}

void FuTou::Start() {
    ARM_TryOn::Start();
    SetActive(m_FuTou1, true);
    SetActive(m_FuTou2, false);
    WatchVisibility(m_FuTou2);
}

void FuTou::HideItem() {
    Ref<FuTou> self(this);
    // The wait has to be over before PutBack can run, or this callback would hide the stand
    // picture just put back.
    App::Instance().Tool().DelayCall(
        [self] {
            if (FuTou* axe = self.Get()) SetActive(axe->m_FuTou1, false);
        },
        m_Delay);
}

void FuTou::PutBack() {
    FadeIn(m_FuTou1);
    SetActive(m_FuTou2, false);
}

}  // namespace pc
