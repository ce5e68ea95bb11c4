/*
 * Runs the spit-turning scene. ActionBegin loads the Pig template, hides the standing pig and
 * forbids the prince; Finish undoes this after TurnSeconds, or at once when the load fails.
 * ActionBegin needs the prince that Start looked up.
 */
#include "rooms/kitchen/Barbecue.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
#include "rooms/RoomTemplate.h"
#include "rooms/kitchen/KIT_Prince.h"

namespace pc {

PC_REGISTER(Barbecue) {
    r.Field("m_Pig", &Barbecue::m_Pig)
        .Field("m_ActionButton", &Barbecue::m_ActionButton)
        .Field("m_ScenePrince", &Barbecue::m_ScenePrince)
        .Method("ActionBegin", &Barbecue::ActionBegin);
}

void Barbecue::Start() { m_ScenePrince = KIT_Prince::OfScene(); }

void Barbecue::ActionBegin() {
    // The callbacks run later, when this component may be gone, so they hold a Ref and test it
    // each time instead of capturing this.
    Ref<Barbecue> self(this);
    RoomTemplate::Load(
        &Owner(), names::templ::Pig,
        [self](GameObject* instance) {
            Barbecue* bbq = self.Get();
            if (!bbq) return;
            if (GameObject* pig = bbq->m_Pig.Get()) pig->SetActive(false);
            if (Prince* prince = bbq->m_ScenePrince.Get()) prince->Forbid();
            Ref<GameObject> inst(instance);
            App::Instance().Tool().DelayCall(
                [self, inst] {
                    if (Barbecue* b = self.Get()) b->Finish(inst.Get());
                },
                TurnSeconds);
        },
        [self] {
            if (Barbecue* bbq = self.Get()) bbq->Finish(nullptr);
        });
}

// A null instance means that the load failed; the pig, prince and button are still restored, so
// the hot-spot does not stay locked.
void Barbecue::Finish(GameObject* instance) {
    if (GameObject* pig = m_Pig.Get()) pig->SetActive(true);
    if (instance) App::Instance().Prefab().DestroyLater(instance, 0);
    if (Prince* prince = m_ScenePrince.Get()) prince->ActionEnd();
    if (ActionButton* button = m_ActionButton.Get()) button->Reset();
}

}  // namespace pc
