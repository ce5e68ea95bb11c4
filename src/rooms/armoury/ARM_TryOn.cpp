/*
 * Runs a try-on as a chain of callbacks: template load, HideItem, a wait of m_AnimTime, then
 * LeaveItem and EndPrince. Subclasses supply the item steps, while this base keeps the timing and
 * the hot-spot. The hot-spot is reset right after the wait if RearmAtOnce says so, otherwise
 * through WatchVisibility, LeftItemInvisible and Rearm. A failed load ends in GiveUp instead.
 */
#include "rooms/armoury/ARM_TryOn.h"

#include "core/App.h"
#include "core/MgrLoading.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
#include "interaction/Prince.h"
#include "interaction/VisibleEvent.h"
#include "platform/ui/TweenAlpha.h"
#include "rooms/RoomTemplate.h"
#include "rooms/armoury/ARM_Prince.h"

namespace pc {

PC_REGISTER(ARM_TryOn) {
    r.Field("m_AnimName", &ARM_TryOn::m_AnimName)
        .Field("m_AnimTime", &ARM_TryOn::m_AnimTime)
        .Field("m_ActionButton", &ARM_TryOn::m_ActionButton)
        .Field("m_ScenePrince", &ARM_TryOn::m_ScenePrince)
        .Method("ActionBegin", &ARM_TryOn::ActionBegin);
}

void ARM_TryOn::Start() { m_ScenePrince = ARM_Prince::OfScene(); }

void ARM_TryOn::ActionBegin() { TryOn(); }

void ARM_TryOn::TryOn() {
    // The load and the wait may outlast this component, so the callbacks hold a Ref and look it up
    // again instead of using a bare pointer.
    Ref<ARM_TryOn> self(this);
    RoomTemplate::Load(
        GetGameObject(), MgrLoading::Lower(m_AnimName),
        [self](GameObject* instance) {
            ARM_TryOn* prop = self.Get();
            if (!prop) return;
            // Hiding waits until the template is there, so after a failed load the item is still
            // showing and GiveUp need not restore it.
            prop->HideItem();
            if (Prince* prince = prop->m_ScenePrince.Get()) prince->Forbid();
            Ref<GameObject> made(instance);
            App::Instance().Tool().DelayCall(
                [self, made] {
                    ARM_TryOn* p = self.Get();
                    if (!p) return;
                    // The left item is shown before the template's instance is given up, so the
                    // item does not vanish in between.
                    p->LeaveItem();
                    p->EndPrince();
                    if (GameObject* inst = made.Get()) App::Instance().Prefab().DestroyLater(inst, 0);
                    if (p->RearmAtOnce())
                        if (ActionButton* button = p->m_ActionButton.Get()) button->Reset();
                },
                prop->m_AnimTime);
        },
        [self] {
            if (ARM_TryOn* prop = self.Get()) prop->GiveUp();
        });
}

void ARM_TryOn::EndPrince() {
    if (Prince* prince = m_ScenePrince.Get()) prince->ActionEnd();
}

void ARM_TryOn::Rearm() {
    if (ActionButton* button = m_ActionButton.Get()) button->Reset();
    PutBack();
}

void ARM_TryOn::WatchVisibility(const Ref<GameObject>& watched) {
    VisibleEvent* relay = VisibleEvent::GetOrAdd(watched.Get());
    if (!relay) return;
    Ref<ARM_TryOn> self(this);
    relay->BecameInvisibleEvent.Add(
        [self, watched] {
            ARM_TryOn* prop = self.Get();
            GameObject* go = watched.Get();
            if (prop && go) prop->LeftItemInvisible(*go);
        },
        this);
}

void ARM_TryOn::LeftItemInvisible(GameObject& watched) {
    // PutBack deactivates the left item. If that raises the event again, the item is already
    // inactive and Rearm does not run a second time.
    if (watched.ActiveSelf()) Rearm();
}

void ARM_TryOn::GiveUp() {
    // Calls ActionEnd directly, not the virtual EndPrince: an override may leave the ending to a
    // clip, as Head does, and no such clip should be waited for here.
    if (Prince* prince = m_ScenePrince.Get()) prince->ActionEnd();
    if (ActionButton* button = m_ActionButton.Get()) button->Reset();
}

void ARM_TryOn::SetActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.Get()) g->SetActive(active);
}

void ARM_TryOn::FadeIn(const Ref<GameObject>& go) {
    GameObject* g = go.Get();
    if (!g) return;
    g->SetActive(true);
    // The zero-length tween puts alpha at 0 first, so the fade starts there and not at the
    // picture's present alpha.
    TweenAlpha::Begin(g, 0, 0);
    TweenAlpha::Begin(g, FadeInSeconds, 1);
}

}  // namespace pc
