/*
 * Runs the title scene as a timetable: Start shows the artwork for the language, places the
 * prince, hides the play button and queues delayed calls that animate the title, reveal the
 * button, make it pressable and set the prince idling. A press then reaches OnPlayPress, which
 * hands over to the scene loader. The delayed calls hold a Ref to the scene, and LoadScene's
 * clean-up stops those still pending before the next scene opens.
 */
#include "core/MS_Title.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/Language.h"
#include "core/MgrAudio.h"
#include "core/MgrLoading.h"
#include "core/MgrTool.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIEventListener.h"

namespace pc {

PC_REGISTER(MS_Title) {
    r.Field("m_TitleEn", &MS_Title::m_TitleEn)
        .Field("m_TitleCn", &MS_Title::m_TitleCn)
        .Field("m_Prince", &MS_Title::m_Prince)
        .Field("m_Play", &MS_Title::m_Play);
}

void MS_Title::Start() {
    App& app = App::Instance();
    app.Audio().PlaySound(names::sound::IndexLoop, true, 1, 1);

    m_PrinceAnimator = m_Prince->GetComponent<Animator>();
    m_PlayAnimator = m_Play->GetComponent<Animator>();

    Ref<MS_Title> self(this);
    MgrTool& tool = app.Tool();
    if (Language::IsChinese()) {
        m_TitleCn->SetActive(true);
        m_TitleEn->SetActive(false);
    } else {
        m_TitleEn->SetActive(true);
        m_TitleCn->SetActive(false);
        m_TitleEnAnimator = m_TitleEn->GetComponent<Animator>();
        tool.DelayCall([self] { self->m_TitleEnAnimator->Play(names::state::Appear); }, TitleAppearDelay);
    }
    m_Play->SetActive(false);

    const Camera* camera = Camera::Main();
    const float aspect = camera ? camera->Aspect() : Screen::Aspect();
    // The x scales with the aspect: at 4:3 it is 1.333 * -350, about -467. Without a main camera
    // the screen's aspect stands in.
    m_Prince->SetLocalPosition({aspect * PrinceX, PrinceY, 0});

    // After the cross-fade the idle state is restarted from its beginning at random intervals,
    // until the loader's clean-up clears the repeats.
    tool.DelayCall(
        [self] {
            MS_Title& title = *self;
            title.m_PrinceAnimator->CrossFade(names::state::Idle, 0.1f);
            Ref<Animator> prince = title.m_PrinceAnimator;
            App::Instance().Tool().AddRandomRepeat(
                title.m_Prince.Get(), [prince] { prince->Play(names::state::Idle, -1, 0); }, 5, 10);
        },
        PrinceIdleDelay);
    tool.DelayCall(
        [self] {
            self->m_Play->SetActive(true);
            self->m_PlayAnimator->Play(names::state::Appear);
        },
        PlayAppearDelay);
    tool.DelayCall(
        [self] {
            MS_Title& title = *self;
            UIEventListener::Get(title.m_Play.Get())
                ->onPress.Add([self](GameObject* go, bool pressed) { self->OnPlayPress(go, pressed); }, &title);
        },
        PlayPressableDelay);
}

void MS_Title::OnPlayPress(GameObject*, bool pressed) {
    if (!pressed) return;
    App& app = App::Instance();
    // Disabled before the bounce, so that the animator and the bounce do not both drive the
    // button.
    if (Animator* anim = m_PlayAnimator.Get()) anim->SetEnabled(false);
    app.Audio().PlaySound(names::sound::IndexPlay, false, 1, 1);
    app.Tool().Bounce(m_Play.Get(), 0);
    app.Loading().LoadScene(names::scene::Select, PlayLoadDelay);
    // A second press would replay the sound and the bounce; LoadScene itself already ignores
    // requests during a load.
    if (auto* listener = UIEventListener::Get(m_Play.Get())) listener->onPress.Clear();
}

}  // namespace pc
