/*
 * Swaps a prop's still picture for a loaded animation and back again. A click clears m_Ready,
 * plays the prop's sound and requests the template; when the instance arrives the picture is
 * hidden and a timer starts, and the timer's end restores the picture, destroys the instance and
 * sets m_Ready.
 */
#include "interaction/ClickAnim.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrLoading.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"

namespace pc {

PC_REGISTER(ClickAnim) {
    r.Field("m_Origin", &ClickAnim::m_Origin)
        .Field("m_AnimName", &ClickAnim::m_AnimName)
        .Field("m_AnimTime", &ClickAnim::m_AnimTime)
        .Field("m_Ready", &ClickAnim::m_Ready)
        .Method("OnClick", &ClickAnim::OnClick);
}

// Matches the whole name, case included; a prop that is not listed plays no sound.
const char* ClickAnim::SoundFor(const std::string& propName) {
    if (propName == "SmallBox") return names::sound::SmallBoxOpen;
    if (propName == "HuaPing") return names::sound::VaseTap;
    if (propName == "DunPai1") return names::sound::ShieldTouch1;
    if (propName == "DuanBing1") return names::sound::Axe1;
    if (propName == "DuanBing2" || propName == "DuanBing3") return names::sound::Sword;
    return "";
}

void ClickAnim::OnClick() {
    GameObject* origin = m_Origin.Get();
    if (!m_Ready || !origin || !origin->ActiveSelf()) return;
    // Cleared before the request, because the picture is still active while the template loads and
    // would not by itself stop a second click.
    m_Ready = false;
    App& app = App::Instance();
    if (const char* sound = SoundFor(Owner().Name()); *sound) app.Audio().PlayOneShot(sound, 1, 1);
    // The callbacks hold a Ref and look it up again when they run, since the prop may be gone by
    // then.
    Ref<ClickAnim> self(this);
    app.Prefab().LoadTemplate(
        GetGameObject(), MgrLoading::Lower(m_AnimName),
        [self](GameObject* instance) {
            ClickAnim* click = self.Get();
            if (!click) return;
            // Hidden only now that the instance exists, so the prop does not vanish during
            // loading.
            if (GameObject* o = click->m_Origin.Get()) o->SetActive(false);
            Ref<GameObject> made(instance);
            App::Instance().Tool().DelayCall(
                [self, made] {
                    ClickAnim* c = self.Get();
                    if (!c) return;
                    if (GameObject* o = c->m_Origin.Get()) o->SetActive(true);
                    if (GameObject* inst = made.Get()) App::Instance().Prefab().DestroyLater(inst, 0);
                    c->m_Ready = true;
                },
                click->m_AnimTime);
        },
        [self] {
            // The template did not come (logged): the picture never went, so the prop is ready again.
            if (ClickAnim* click = self.Get()) click->m_Ready = true;
        });
}

}  // namespace pc
