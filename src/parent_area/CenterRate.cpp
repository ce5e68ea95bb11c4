/*
 * Counts starts in a stored number and switches a prompt on when that number has grown past m_Num.
 * Start reads the count, decides, and writes it back one higher; the buttons get their listeners
 * only after a delay. Both answers end in Finish, which overwrites the count and destroys the
 * owner, so an unanswered prompt comes back at the next start.
 */
#include "parent_area/CenterRate.h"

#include <string>

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/Edition.h"
#include "core/Language.h"
#include "core/MgrAudio.h"
#include "core/MgrData.h"
#include "core/MgrTool.h"
#include "parent_area/OutsideLink.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/UIEventListener.h"

namespace pc {

PC_REGISTER(CenterRate) {
    r.Field("_All", &CenterRate::m_All)
        .Field("_OK", &CenterRate::m_OK)
        .Field("_Late", &CenterRate::m_Late)
        .Field("_Platforms", &CenterRate::m_Platforms)
        .Field("_Chinese", &CenterRate::m_Chinese)
        .Field("_ChineseTr", &CenterRate::m_ChineseTr)
        .Field("_English", &CenterRate::m_English)
        .Field("_Num", &CenterRate::m_Num)
        .Field("_First", &CenterRate::m_First)
        .Field("m_Shown", &CenterRate::m_Shown)
        .Field("m_Answering", &CenterRate::m_Answering);
}

void CenterRate::Start() {
    App& app = App::Instance();
    if (GameObject* all = m_All.Get()) all->SetActive(false);
    const StoreFamily family = Edition::FamilyOf(app.GetExportType());
    if (family != StoreFamily::Apple) {
        // Index of the one badge left on: 0 Google, 1 Amazon, 2 for any other family. Apple skips
        // this block, so its badges stay as the scene has them.
        const std::size_t shown = family == StoreFamily::Google ? 0 : family == StoreFamily::Amazon ? 1 : 2;
        for (std::size_t i = 0; i < m_Platforms.size(); ++i)
            if (GameObject* badge = m_Platforms[i].Get()) badge->SetActive(i == shown);
    }
    const int count = MgrData::CenterRateInterval();
    Log::Info("CenterRateInterval: " + std::to_string(count));
    // With m_Num at 2 and a stored -7, the next ten starts read -7 to 2 and stay quiet; the
    // eleventh reads 3 and shows the prompt.
    if (m_Num < count) {
        m_Shown = true;
        if (GameObject* all = m_All.Get()) all->SetActive(true);
        // Only the chosen list is switched on; the other two are not touched here.
        const auto& words = Language::IsChinese()              ? m_Chinese
                            : Language::IsTraditionalChinese() ? m_ChineseTr
                                                               : m_English;
        for (const Ref<GameObject>& w : words)
            if (GameObject* go = w.Get()) go->SetActive(true);
        Ref<CenterRate> self(this);
        app.Tool().DelayCall(
            [self] {
                CenterRate& me = *self;
                me.m_Answering = true;
                if (auto* l = UIEventListener::Get(me.m_OK.Get()))
                    l->onClick.Add([self](GameObject*) { self->OnOK(); }, &me);
                if (auto* l = UIEventListener::Get(me.m_Late.Get()))
                    l->onClick.Add([self](GameObject*) { self->OnLate(); }, &me);
            },
            1);
    }
    // Written whether or not the prompt shows. An answer can only come after the delay, so the
    // restart value from Finish replaces this one.
    MgrData::SetCenterRateInterval(count + 1);
}

void CenterRate::OnOK() {
    App& app = App::Instance();
    app.Audio().PlayOneShot(names::sound::ButtonPress, 1, 1);
    // The Apple edition has no rating link of its own here; its OK goes through the gate like
    // the rating button, so that the button is never dead.
    OutsideLink::Open(app.RateUrl());
    Finish();
}

void CenterRate::OnLate() {
    App::Instance().Audio().PlayOneShot(names::sound::ButtonPress, 1, 1);
    Finish();
}

void CenterRate::Finish() {
    MgrData::SetCenterRateInterval(RestartCount);
    GameObject::Destroy(&Owner());
}

}  // namespace pc
