/*
 * Runs a yes-or-no dialog that freezes scaled time while it is open. Start shows the message, sets
 * the time scale to 0 and binds both buttons to Close, which restores time, loads the back level
 * if the player confirmed, and destroys the view. The closed flag links Close with OnDestroy, so
 * time is released whichever way the view ends.
 */
#include "core/ConfirmView.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/Language.h"
#include "core/MgrAudio.h"
#include "core/MgrLoading.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/UIEventListener.h"

namespace pc {

PC_REGISTER(ConfirmView) {
    r.Field("_Chinese", &ConfirmView::m_Chinese)
        .Field("_English", &ConfirmView::m_English)
        .Field("_Japanese", &ConfirmView::m_Japanese)
        .Field("_Korean", &ConfirmView::m_Korean)
        .Field("_ChineseTr", &ConfirmView::m_ChineseTr)
        .Field("_Russian", &ConfirmView::m_Russian)
        .Field("_Spanish", &ConfirmView::m_Spanish)
        .Field("_French", &ConfirmView::m_French)
        .Field("_German", &ConfirmView::m_German)
        .Field("_Danish", &ConfirmView::m_Danish)
        .Field("closeButton", &ConfirmView::m_CloseButton)
        .Field("trueButton", &ConfirmView::m_TrueButton)
        .Field("_BackLevelName", &ConfirmView::m_BackLevelName);
}

void ConfirmView::Start() {
    // Only two messages are ever chosen here: every language other than Chinese gets the English
    // one.
    GameObject* message = Language::IsChinese() ? m_Chinese.Get() : m_English.Get();
    if (message) message->SetActive(true);
    Time::SetTimeScale(0);
    if (auto* l = UIEventListener::Get(m_CloseButton.Get()))
        l->onClick.Add([this](GameObject*) { Close(false); }, this);
    if (auto* l = UIEventListener::Get(m_TrueButton.Get())) l->onClick.Add([this](GameObject*) { Close(true); }, this);
}

void ConfirmView::Close(bool leave) {
    // A second press before the object is gone must not play the sound or start the load again.
    if (m_Closed) return;
    m_Closed = true;
    App& app = App::Instance();
    app.Audio().PlayOneShot(names::sound::ButtonPress, 1, 1);
    Time::SetTimeScale(1);
    // The level name is a field of this object, so the load is requested before the object is
    // destroyed.
    if (leave) app.Loading().LoadScene(m_BackLevelName, 0);
    GameObject::Destroy(&Owner());
}

void ConfirmView::OnDestroy() {
    // A view that dies with its scene must not leave the game frozen.
    if (!m_Closed && Time::TimeScale() == 0) Time::SetTimeScale(1);
}

}  // namespace pc
