/*
 * Drives a two-faced button with two flags: m_Busy drops input while a delay runs, and m_Locked
 * lets a single click through to the scene load. Start shrinks the second face and schedules the
 * first release of m_Busy; OnClick swaps the faces and hands the next scene to the loader.
 */
#include "core/Home.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/Detection.h"
#include "core/MgrAudio.h"
#include "core/MgrLoading.h"
#include "core/MgrTool.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"

namespace pc {

PC_REGISTER(Home) {
    r.Field("_LockSprite", &Home::m_LockSprite)
        .Field("_UnlockSprite", &Home::m_UnlockSprite)
        .Field("_NextLevel", &Home::m_NextLevel)
        .Field("m_Locked", &Home::m_Locked)
        .Field("m_Busy", &Home::m_Busy)
        .Method("OnPress", &Home::OnPress)
        .Method("OnClick", &Home::OnClick);
}

void Home::Start() {
    // Scale zero keeps the second face out of sight until OnClick tweens it up to one.
    if (GameObject* unlock = m_UnlockSprite.Get()) unlock->SetLocalScale(Vector3::Zero());
    Detection::AdjustForWideScreen(&Owner(), DetectionKind::Home);
    Ref<Home> self(this);
    App::Instance().Tool().DelayCall([self] { self->m_Busy = false; }, 1);
}

void Home::OnPress(int pressed) {
    if (m_Busy) return;
    GameObject* face = m_Locked ? m_LockSprite.Get() : m_UnlockSprite.Get();
    if (!face) return;
    const float s = pressed ? PressedScale : 1.0f;
    TweenScale::Begin(face, 0.2f, {s, s, s});
}

void Home::OnClick() {
    if (m_Busy) return;
    m_Busy = true;
    App& app = App::Instance();
    Ref<Home> self(this);
    // Scheduled before the m_Locked test, so a click on the spent button also blocks input for
    // half a second.
    app.Tool().DelayCall([self] { self->m_Busy = false; }, 0.5f);
    if (!m_Locked) return;
    // Cleared before the load is requested: m_Busy is released after half a second, and a later
    // click must not start a second load.
    m_Locked = false;
    if (GameObject* unlock = m_UnlockSprite.Get()) {
        unlock->SetActive(true);
        TweenScale::Begin(unlock, 0.3f, Vector3::One());
        TweenAlpha::Begin(unlock, 0.3f, 1);
    }
    if (GameObject* lock = m_LockSprite.Get()) {
        TweenScale::Begin(lock, 0.3f, Vector3::Zero());
        TweenAlpha::Begin(lock, 0.3f, 0);
    }
    app.Tool().Bounce(m_UnlockSprite.Get(), 0.3f);
    app.Audio().PlaySound(names::sound::ButtonPress, false, 1, 1);
    app.Loading().LoadScene(m_NextLevel, 0.5f);
}

}  // namespace pc
