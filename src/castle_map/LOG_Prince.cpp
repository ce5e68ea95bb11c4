/*
 * Swaps the standing picture for the riders and opens the title scene, either from the timer
 * HorseRun starts or from a tap. The m_Clicked flag joins the two paths: once a tap sets it,
 * further taps and the pending timer do nothing.
 */
#include "castle_map/LOG_Prince.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrLoading.h"
#include "core/MgrTool.h"
#include "platform/render/SpriteRenderer.h"

namespace pc {

PC_REGISTER(LOG_Prince) {
    r.Field("m_Prince", &LOG_Prince::m_Prince)
        .Field("m_Horse", &LOG_Prince::m_Horse)
        .Field("m_Clicked", &LOG_Prince::m_Clicked)
        .Method(names::event::HorseRun, &LOG_Prince::HorseRun)
        .Method("OnClick", &LOG_Prince::OnClick);
}

void LOG_Prince::HorseRun() {
    if (GameObject* prince = m_Prince.Get()) prince->SetActive(true);
    if (GameObject* horse = m_Horse.Get()) horse->SetActive(true);
    if (auto* picture = GetComponent<SpriteRenderer>()) picture->SetEnabled(false);
    // The delayed call holds a Ref rather than a bare this, and checks it for null when it fires.
    Ref<LOG_Prince> self(this);
    App::Instance().Tool().DelayCall(
        [self] {
            LOG_Prince* p = self.Get();
            if (p && !p->m_Clicked) p->OpenTitle();
        },
        RideSeconds);
}

void LOG_Prince::OnClick() {
    if (m_Clicked) return;
    m_Clicked = true;
    OpenTitle();
}

void LOG_Prince::OpenTitle() { App::Instance().Loading().LoadSceneDirect(names::scene::Title, 0); }

}  // namespace pc
