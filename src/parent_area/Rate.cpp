/*
 * Shows the face for the language and sends clicks on m_OK to the rating address through
 * OutsideLink. Feedback comes before the m_Ready check, so only the opening is limited.
 */
#include "parent_area/Rate.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/Language.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "parent_area/OutsideLink.h"
#include "parent_area/ParentView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIEventListener.h"

namespace pc {

PC_REGISTER(Rate) {
    r.Field("OK", &Rate::m_OK)
        .Field("_Chinese", &Rate::m_Chinese)
        .Field("_English", &Rate::m_English)
        .Field("m_Ready", &Rate::m_Ready);
}

void Rate::Start() {
    ParentView::PlaceForWideScreen(m_OK, {-325, -49, 0});
    // Both faces go off first, so the result does not depend on which one the scene left on.
    if (GameObject* go = m_Chinese.Get()) go->SetActive(false);
    if (GameObject* go = m_English.Get()) go->SetActive(false);
    if (GameObject* face = Language::IsChinese() ? m_Chinese.Get() : m_English.Get()) face->SetActive(true);
    Ref<Rate> self(this);
    if (auto* l = UIEventListener::Get(m_OK.Get())) l->onClick.Add([self](GameObject*) { self->OnClick(); }, this);
}

void Rate::OnClick() {
    App& app = App::Instance();
    app.Audio().PlayOneShot(names::sound::ButtonPress, 1, 1);
    app.Tool().Bounce(m_OK.Get(), 0);
    if (!m_Ready) return;
    // Locked before the link opens. Taps at 0, 0.2 and 0.6 s all bounce, but only the first and
    // third open it.
    m_Ready = false;
    Ref<Rate> self(this);
    app.Tool().DelayCall([self] { self->m_Ready = true; }, 0.5f);
    OutsideLink::Open(app.RateUrl());
}

}  // namespace pc
