/*
 * Switches on one face by language, makes that face the tap target, and opens the matching view
 * through ParentView. As m_Ready is cleared on an accepted click and set again by a delayed call,
 * quick repeats are dropped.
 */
#include "parent_area/PrivacyButton.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/Language.h"
#include "core/MgrTool.h"
#include "parent_area/ParentView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIEventListener.h"

namespace pc {

PC_REGISTER(PrivacyButton) {
    r.Field("_OK", &PrivacyButton::m_OK)
        .Field("_Center", &PrivacyButton::m_Center)
        .Field("_Chinese", &PrivacyButton::m_Chinese)
        .Field("_English", &PrivacyButton::m_English)
        .Field("_ChineseTr", &PrivacyButton::m_ChineseTr)
        .Field("_Korean", &PrivacyButton::m_Korean)
        .Field("_Japanese", &PrivacyButton::m_Japanese)
        .Field("_French", &PrivacyButton::m_French)
        .Field("_Russian", &PrivacyButton::m_Russian)
        .Field("_Spanish", &PrivacyButton::m_Spanish)
        .Field("_German", &PrivacyButton::m_German)
        .Field("m_Ready", &PrivacyButton::m_Ready);
}

void PrivacyButton::Start() {
    ParentView::PlaceForWideScreen(m_OK, {-225, -49, 0});
    GameObject* face = Language::IsChinese() ? m_Chinese.Get() : m_English.Get();
    // Without a face for the language nothing is shown and no listener is added, so OnClick is
    // never reached from here.
    if (!face) return;
    face->SetActive(true);
    Ref<PrivacyButton> self(this);
    // The listener sits on the face, not on m_OK, which is only used for placement.
    if (auto* l = UIEventListener::Get(face)) l->onClick.Add([self](GameObject*) { self->OnClick(); }, this);
}

void PrivacyButton::OnClick() {
    if (!m_Ready) return;
    // Cleared before the view opens, so a second click 0.1 s later returns at the check above and
    // cannot stack another view.
    m_Ready = false;
    Ref<PrivacyButton> self(this);
    App::Instance().Tool().DelayCall([self] { self->m_Ready = true; }, 0.2f);
    ParentView::Open(m_Center.Get(), Language::IsChinese() ? names::view::PrivacyChinese : names::view::PrivacyEnglish);
}

}  // namespace pc
