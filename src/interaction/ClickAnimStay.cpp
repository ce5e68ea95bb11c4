/*
 * Shows a loaded animation in place of the still picture until the object becomes invisible. The
 * picture's active flag serves as the state: active means ready for a click, hidden means the
 * animation is standing in for it. m_Loading covers the time between, when the template is
 * requested but the picture still shows.
 */
#include "interaction/ClickAnimStay.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrLoading.h"
#include "core/MgrPrefab.h"

namespace pc {

PC_REGISTER(ClickAnimStay) {
    r.Field("m_Origin", &ClickAnimStay::m_Origin)
        .Field("m_AnimName", &ClickAnimStay::m_AnimName)
        .Field("m_Instance", &ClickAnimStay::m_Instance)
        .Method("OnClick", &ClickAnimStay::OnClick);
}

void ClickAnimStay::OnClick() {
    GameObject* origin = m_Origin.Get();
    if (m_Loading || !origin || !origin->ActiveSelf()) return;
    m_Loading = true;
    App& app = App::Instance();
    if (Owner().Name() == "DunPai2") app.Audio().PlayOneShot(names::sound::ShieldTouch1, 1, 1);
    Ref<ClickAnimStay> self(this);
    app.Prefab().LoadTemplate(
        GetGameObject(), MgrLoading::Lower(m_AnimName),
        [self](GameObject* instance) {
            ClickAnimStay* stay = self.Get();
            if (!stay) return;
            stay->m_Loading = false;
            stay->m_Instance = instance;
            if (GameObject* o = stay->m_Origin.Get()) o->SetActive(false);
        },
        [self] {
            if (ClickAnimStay* stay = self.Get()) stay->m_Loading = false;
        });
}

void ClickAnimStay::OnBecameInvisible() {
    GameObject* origin = m_Origin.Get();
    // An active picture means there is no animation to take away.
    if (!origin || origin->ActiveSelf()) return;
    origin->SetActive(true);
    // The instance may already have been destroyed elsewhere; the picture comes back either way.
    if (GameObject* instance = m_Instance.Get()) App::Instance().Prefab().DestroyLater(instance, 0);
    m_Instance.Reset();
}

}  // namespace pc
