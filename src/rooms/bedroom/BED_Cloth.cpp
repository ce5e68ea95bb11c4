/*
 * Changes the prince's clothes through a chain of template loads: ActionBegin plays the entering
 * template for his current outfit, Change plays the next one with m_Close hidden, and Dress loads
 * the new outfit's template and sets the outfit on him. The new outfit is chosen once at the start
 * and handed through the callbacks. ActionBegin and Change each wait out their template before
 * starting the next step. A failed load in any step ends in GiveUp.
 */
#include "rooms/bedroom/BED_Cloth.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
#include "platform/anim/Animator.h"
#include "rooms/RoomTemplate.h"
#include "rooms/bedroom/BED_Prince.h"
#include "rooms/bedroom/SceneSearch.h"

namespace pc {

PC_REGISTER(BED_Cloth) {
    r.Field("m_Close", &BED_Cloth::m_Close)
        .Field("m_Open", &BED_Cloth::m_Open)
        .Field("m_OutPos", &BED_Cloth::m_OutPos)
        .Field("m_ActionButton", &BED_Cloth::m_ActionButton)
        .Field("m_ScenePrince", &BED_Cloth::m_ScenePrince)
        .Method("ActionBegin", &BED_Cloth::ActionBegin)
        .Method("ShowOpen", &BED_Cloth::ShowOpen)
        .Method("ResetOpenDoor", &BED_Cloth::ResetOpenDoor);
}

namespace {

void SetShown(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.Get()) g->SetActive(shown);
}

}  // namespace

void BED_Cloth::Start() { m_ScenePrince = BED_Prince::Find(); }

void BED_Cloth::SetOpenShown(bool shown) {
    // m_Open refers to the animator, so it is the animator's owner that is switched on or off.
    if (Animator* open = m_Open.Get()) open->Owner().SetActive(shown);
}

void BED_Cloth::ShowOpen() { SetOpenShown(true); }

void BED_Cloth::ResetOpenDoor() {
    Animator* open = m_Open.Get();
    // A hidden door is left alone; a visible one plays its opening state again from the beginning.
    if (open && open->Owner().ActiveSelf()) open->Play(names::state::Open, 0, 0);
}

void BED_Cloth::ActionBegin() {
    BED_Prince* prince = m_ScenePrince.Get();
    // Without a prince, Cloth0 stands in as the current outfit, both for the choice below and for
    // the template's name.
    const ClothKind current = prince ? prince->m_Cloth : ClothKind::Cloth0;
    // The current outfit is passed as the one to leave out, so that he comes out in a different
    // one.
    const int outfit = App::Instance().Tool().RandomExcept(FirstOutfit, OutfitsEnd, static_cast<int>(current));
    Ref<BED_Cloth> self(this);
    RoomTemplate::Load(
        &Owner(), "enter" + ClothTemplateName(current),
        [self, outfit](GameObject* instance) {
            BED_Cloth* wardrobe = self.Get();
            if (!wardrobe) return;
            if (BED_Prince* p = wardrobe->m_ScenePrince.Get()) p->Forbid();
            // From here the open door stays hidden through Change and Dress, until the delayed
            // ShowOpen in Dress or until GiveUp.
            wardrobe->SetOpenShown(false);
            Ref<GameObject> inst(instance);
            App::Instance().Tool().DelayCall(
                [self, inst, outfit] {
                    // This comes before the check on the wardrobe, so the entering instance is
                    // removed even if the wardrobe is gone, and before Change asks for the next
                    // template.
                    App::Instance().Prefab().DestroyLater(inst.Get(), 0);
                    if (BED_Cloth* w = self.Get()) w->Change(outfit);
                },
                EnterSeconds);
        },
        [self] {
            if (BED_Cloth* w = self.Get()) w->GiveUp();
        });
}

void BED_Cloth::Change(int outfit) {
    Ref<BED_Cloth> self(this);
    RoomTemplate::Load(
        &Owner(), names::templ::Kitchen,
        [self, outfit](GameObject* instance) {
            BED_Cloth* wardrobe = self.Get();
            if (!wardrobe) return;
            SetShown(wardrobe->m_Close, false);
            Ref<GameObject> inst(instance);
            App::Instance().Tool().DelayCall(
                [self, inst, outfit] {
                    App::Instance().Prefab().DestroyLater(inst.Get(), 0);
                    BED_Cloth* w = self.Get();
                    if (!w) return;
                    // m_Close is hidden only while this template plays, and is back before Dress
                    // starts its load.
                    SetShown(w->m_Close, true);
                    w->Dress(outfit);
                },
                ChangeSeconds);
        },
        [self] {
            if (BED_Cloth* w = self.Get()) w->GiveUp();
        });
}

void BED_Cloth::Dress(int outfit) {
    Ref<BED_Cloth> self(this);
    const auto cloth = static_cast<ClothKind>(outfit);
    RoomTemplate::Load(
        &Owner(), ClothTemplateName(cloth),
        [self, cloth](GameObject*) {
            BED_Cloth* wardrobe = self.Get();
            if (!wardrobe) return;
            if (BED_Prince* p = wardrobe->m_ScenePrince.Get()) p->SetCloth(cloth);
            // The callback captures nothing: it looks the wardrobes up when it runs and shows the
            // open door of each one found, so it does not depend on this one still being there.
            App::Instance().Tool().DelayCall(
                [] {
                    for (BED_Cloth* w : SceneComponents<BED_Cloth>()) w->ShowOpen();
                },
                ShowOpenSeconds);
        },
        [self] {
            if (BED_Cloth* w = self.Get()) w->GiveUp();
        });
}

void BED_Cloth::GiveUp() {
    // Serves a failure in any step, so it restores both pictures without asking how far the chain
    // got. After a failed Dress, for example, m_Close is already back but the open door is still
    // hidden.
    SetShown(m_Close, true);
    ShowOpen();
    if (BED_Prince* p = m_ScenePrince.Get()) p->ActionEnd();
    if (ActionButton* button = m_ActionButton.Get()) button->Reset();
}

}  // namespace pc
