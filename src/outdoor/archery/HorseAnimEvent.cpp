/*
 * Receives the events of the horse's animation by name. Those beginning with AE_ play sounds
 * straight away, while those beginning with Anim_ are passed on to the HorseRoot that Start looks
 * up.
 */
#include "outdoor/archery/HorseAnimEvent.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "outdoor/archery/HorseRoot.h"

namespace pc {

PC_REGISTER(HorseAnimEvent) {
    r.Field("m_HorseRoot", &HorseAnimEvent::m_HorseRoot)
        .Method("AE_ShangMa", &HorseAnimEvent::AE_ShangMa)
        .Method("AE_ShouJing", &HorseAnimEvent::AE_ShouJing)
        .Method("AE_FallDown", &HorseAnimEvent::AE_FallDown)
        .Method("Anim_HorseAppear", &HorseAnimEvent::Anim_HorseAppear)
        .Method("Anim_HorseEnd", &HorseAnimEvent::Anim_HorseEnd)
        .Method("Anim_ChangeCharacter", &HorseAnimEvent::Anim_ChangeCharacter);
}

namespace {

void Play(const char* sound) { App::Instance().Audio().PlaySound(sound, false, 1, 1); }

}  // namespace

void HorseAnimEvent::Start() {
    // The HorseRoot is expected exactly two levels up. With fewer ancestors m_HorseRoot keeps its
    // loaded value.
    GameObject* carrier = Owner().Parent();
    GameObject* root = carrier ? carrier->Parent() : nullptr;
    if (root) m_HorseRoot = root->GetComponent<HorseRoot>();
}

void HorseAnimEvent::AE_ShangMa() { Play(names::sound::HorseSnorting); }

void HorseAnimEvent::AE_ShouJing() { Play(names::sound::HorseNeighs); }

// Both sounds are started in the same call, so the cry does not wait for the thud to end.
void HorseAnimEvent::AE_FallDown() {
    Play(names::sound::FallDown);
    Play(names::sound::HumanOuchCap);
}

// Without a HorseRoot the event is dropped quietly, as in the two methods below.
void HorseAnimEvent::Anim_HorseAppear() {
    if (HorseRoot* root = m_HorseRoot.Get()) root->Anim_HorseAppear();
}

void HorseAnimEvent::Anim_HorseEnd() {
    if (HorseRoot* root = m_HorseRoot.Get()) root->Anim_HorseEnd();
}

void HorseAnimEvent::Anim_ChangeCharacter() {
    if (HorseRoot* root = m_HorseRoot.Get()) root->Anim_ChangeCharacter();
}

}  // namespace pc
