/*
 * Wires two closers to Close and one link to OnLinkPress, then starts a short wait that unlocks
 * closing. Close depends on m_CanClose; the link does not and works from the start.
 */
#include "parent_area/PrivacyPolicy.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrPrefab.h"
#include "parent_area/OutsideLink.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIEventListener.h"

namespace pc {

PC_REGISTER(PrivacyPolicy) {
    r.Field("_CloseButton", &PrivacyPolicy::m_CloseButton)
        .Field("_Mask", &PrivacyPolicy::m_Mask)
        .Field("_UrlButton", &PrivacyPolicy::m_UrlButton)
        .Field("_Url", &PrivacyPolicy::m_Url)
        .Field("m_CanClose", &PrivacyPolicy::m_CanClose);
}

void PrivacyPolicy::Start() {
    Ref<PrivacyPolicy> self(this);
    for (const Ref<GameObject>& closer : {m_CloseButton, m_Mask})
        if (auto* l = UIEventListener::Get(closer.Get())) l->onClick.Add([self](GameObject*) { self->Close(); }, this);
    if (auto* l = UIEventListener::Get(m_UrlButton.Get()))
        l->onPress.Add([self](GameObject*, bool pressed) { self->OnLinkPress(pressed); }, this);
    StartRoutine(ReadyToClose());
}

Routine PrivacyPolicy::ReadyToClose() {
    // Real time, so closing unlocks even while the game's time scale is zero.
    co_await WaitForSecondsRealtime(0.3);
    m_CanClose = true;
}

void PrivacyPolicy::Close() {
    // An early tap is dropped without a sound, and it is not remembered: the user has to tap
    // again.
    if (!m_CanClose) return;
    App& app = App::Instance();
    app.Audio().PlayOneShot(names::sound::ButtonPress, 1, 1);
    app.Prefab().DestroyLater(&Owner(), 0);
}

void PrivacyPolicy::OnLinkPress(bool pressed) {
    // Reacts to the press and ignores the release, so one tap opens the link once. An empty
    // address gives neither sound nor link.
    if (!pressed || m_Url.empty()) return;
    App::Instance().Audio().PlayOneShot(names::sound::ButtonPress, 1, 1);
    OutsideLink::Open(m_Url);
}

}  // namespace pc
