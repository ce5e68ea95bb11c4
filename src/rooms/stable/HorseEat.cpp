/*
 * Swaps the horse at the trough for a loaded eating scene for EatSeconds, then swaps it back.
 * ActionBegin starts the load. On success it hides the horse, takes control from the prince and
 * schedules Finish; a failed load goes to Finish at once, so both paths end in the same restore.
 */
#include "rooms/stable/HorseEat.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
#include "rooms/RoomTemplate.h"
#include "rooms/stable/STA_Prince.h"

namespace pc {

PC_REGISTER(HorseEat) {
    r.Field("m_Horse", &HorseEat::m_Horse)
        .Field("m_ActionButton", &HorseEat::m_ActionButton)
        .Field("m_ScenePrince", &HorseEat::m_ScenePrince)
        .Method("ActionBegin", &HorseEat::ActionBegin);
}

void HorseEat::Start() { m_ScenePrince = STA_Prince::OfScene(); }

void HorseEat::ActionBegin() {
    // The callbacks hold a Ref and test it, because the trough may be gone when the load or the
    // delay ends.
    Ref<HorseEat> self(this);
    RoomTemplate::Load(
        &Owner(), names::templ::HorseEat,
        [self](GameObject* instance) {
            HorseEat* feed = self.Get();
            if (!feed) return;
            if (GameObject* horse = feed->m_Horse.Get()) horse->SetActive(false);
            feed->m_ScenePrince->Forbid();
            Ref<GameObject> inst(instance);
            App::Instance().Tool().DelayCall(
                [self, inst] {
                    if (HorseEat* feedNow = self.Get()) feedNow->Finish(inst.Get());
                },
                EatSeconds);
        },
        [self] {
            if (HorseEat* feed = self.Get()) feed->Finish(nullptr);
        });
}

void HorseEat::Finish(GameObject* instance) {
    if (GameObject* horse = m_Horse.Get()) horse->SetActive(true);
    if (STA_Prince* prince = m_ScenePrince.Get()) prince->ActionEnd();
    // After a failed load there is nothing to destroy, yet the steps around this one still run.
    if (instance) App::Instance().Prefab().DestroyLater(instance, 0);
    if (ActionButton* button = m_ActionButton.Get()) button->Reset();
}

}  // namespace pc
