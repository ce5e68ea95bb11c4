/*
 * Ties one app's feed entry to a downloaded picture, so that a tap and the wobble work from what
 * loading left behind.
 */
#include "promotion/AiAdIcon.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "promotion/AdSelection.h"
#include "promotion/AiAdPanel.h"
#include "promotion/PromoUrls.h"

namespace pc {

PC_REGISTER(AiAdIcon) {
    r.Field("m_Shakes", &AiAdIcon::m_Shakes).Property("m_AppID", &AiAdIcon::AppID).Method("Shake", &AiAdIcon::Shake);
}

// A plain function that hands back Fetch's routine: the unit is copied and the address built
// during the call itself, so the caller's unit need not outlive it.
Routine AiAdIcon::LoadPicture(const AdUnitMessage& unit) {
    m_Unit = unit;
    return Fetch(PromoUrls::Picture(AiAdPanel::AdUrl, unit.iconName, ".png"), 82, 82, true);
}

void AiAdIcon::OnPictureClick() { OpenStore(AdSelection::StoreAddress(m_Unit, App::Instance().GetExportType())); }

void AiAdIcon::Shake() {
    if (!Loaded()) return;
    if (auto* animator = Owner().GetComponent<Animator>()) animator->Play(names::state::Rotetion, -1, 0);
    // Counts a loaded icon's request even when its object has no Animator.
    ++m_Shakes;
}

}  // namespace pc
