/*
 * Shows one of two faces by language and turns each accepted click into a ParentView::Open call.
 * m_Ready is the lock between clicks: OnClick clears it and a delayed call sets it again, so
 * clicks in between are dropped, not queued.
 */
#include "parent_area/ContactUs.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/Language.h"
#include "core/MgrTool.h"
#include "parent_area/ParentView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIEventListener.h"

namespace pc {

PC_REGISTER(ContactUs) {
    r.Field("_Chinese", &ContactUs::m_Chinese)
        .Field("_English", &ContactUs::m_English)
        .Field("_Button", &ContactUs::m_Button)
        .Field("_OK", &ContactUs::m_OK)
        .Field("_Center", &ContactUs::m_Center)
        .Field("m_Ready", &ContactUs::m_Ready);
}

void ContactUs::Start() {
    ParentView::PlaceForWideScreen(m_OK, {-125, -49, 0});
    const bool chinese = Language::IsChinese();
    if (GameObject* go = m_Chinese.Get()) go->SetActive(chinese);
    if (GameObject* go = m_English.Get()) go->SetActive(!chinese);
    Ref<ContactUs> self(this);
    if (auto* l = UIEventListener::Get(m_Button.Get())) l->onClick.Add([self](GameObject*) { self->OnClick(); }, this);
}

void ContactUs::OnClick() {
    // A click 0.3 s after an accepted one ends here without pop, sound or view; one after 0.6 s
    // goes through.
    if (!m_Ready) return;
    m_Ready = false;
    Ref<ContactUs> self(this);
    App::Instance().Tool().DelayCall([self] { self->m_Ready = true; }, 0.5f);
    ParentView::Open(m_Center.Get(), Language::IsChinese() ? names::view::ContactUsCn : names::view::ContactUsEn);
}

}  // namespace pc
