/*
 * Drives the chest as a small state machine: a tap switches to Change and loads a template, and a
 * delayed callback sets the state the lid settles in. The closed picture and m_OpenBox take turns
 * on screen, with the closing template between them on the way back. A failed load returns to the
 * state the tap found. Leaving the view resets an open chest directly, with no template.
 */
#include "rooms/armoury/BigBox.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "rooms/RoomTemplate.h"

namespace pc {

PC_REGISTER(BigBox) {
    r.Field("m_State", &BigBox::m_State)
        .Field("m_Origin", &BigBox::m_Origin)
        .Field("m_OpenBox", &BigBox::m_OpenBox)
        .Method("OnClick", &BigBox::OnClick);
}

void BigBox::SetOriginActive(bool active) {
    if (GameObject* origin = m_Origin.Get()) origin->SetActive(active);
}

void BigBox::OnClick() {
    switch (m_State) {
        case BigBoxState::Close: Open(); break;
        case BigBoxState::Open: Shut(); break;
        case BigBoxState::Change: break;
    }
}

void BigBox::Open() {
    // Set before the load starts, so a second tap during the load or the lid's movement falls into
    // the Change case and starts no second template.
    m_State = BigBoxState::Change;
    Ref<BigBox> self(this);
    RoomTemplate::Load(
        GetGameObject(), names::templ::BigBox,
        [self](GameObject* instance) {
            BigBox* box = self.Get();
            if (!box) return;
            App::Instance().Audio().PlayOneShot(names::sound::BoxOpen, 1, 1);
            // The chest counts as open only after this wait, which starts when the template is
            // ready, not at the tap.
            App::Instance().Tool().DelayCall(
                [self] {
                    if (BigBox* b = self.Get()) b->m_State = BigBoxState::Open;
                },
                OpenSeconds);
            box->m_OpenBox = instance;
            box->SetOriginActive(false);
        },
        [self] {
            // Without its template the chest stays shut and can be tapped again.
            if (BigBox* box = self.Get()) box->m_State = BigBoxState::Close;
        });
}

void BigBox::Shut() {
    m_State = BigBoxState::Change;
    Ref<BigBox> self(this);
    RoomTemplate::Load(
        GetGameObject(), names::templ::BigBoxClose,
        [self](GameObject* instance) {
            BigBox* box = self.Get();
            if (!box) return;
            // The open chest is kept until the closing template has arrived, so a failed load
            // still has it on screen to go back to.
            if (GameObject* open = box->m_OpenBox.Get()) App::Instance().Prefab().DestroyLater(open, 0);
            box->m_OpenBox.Reset();
            App::Instance().Audio().PlayOneShot(names::sound::BoxClose, 1, 1);
            Ref<GameObject> closing(instance);
            App::Instance().Tool().DelayCall(
                [self, closing] {
                    BigBox* b = self.Get();
                    if (!b) return;
                    // The closed picture returns before the closing instance is given up, so the
                    // chest does not disappear between the two.
                    b->SetOriginActive(true);
                    b->m_State = BigBoxState::Close;
                    if (GameObject* c = closing.Get()) App::Instance().Prefab().DestroyLater(c, 0);
                },
                CloseSeconds);
        },
        [self] {
            // Without its template the chest stays open and can be tapped again.
            if (BigBox* box = self.Get()) box->m_State = BigBoxState::Open;
        });
}

void BigBox::OnBecameInvisible() {
    // During Change a delayed callback may still be due to set the state, and it would overwrite a
    // reset made here. A closed chest has nothing to reset.
    if (m_State != BigBoxState::Open) return;
    m_State = BigBoxState::Close;
    SetOriginActive(true);
    if (GameObject* open = m_OpenBox.Get()) App::Instance().Prefab().DestroyLater(open, 0);
    m_OpenBox.Reset();
}

}  // namespace pc
