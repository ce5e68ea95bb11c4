#include "rooms/stable/HorseEat.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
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
    Ref<HorseEat> self(this);
    App::Instance().Prefab().LoadTemplate(&Owner(), names::templ::HorseEat, [self](GameObject* instance) {
        HorseEat* feed = self.Get();
        if (!feed) return;
        if (GameObject* horse = feed->m_Horse.Get()) horse->SetActive(false);
        feed->m_ScenePrince->Forbid();
        Ref<GameObject> inst(instance);
        App::Instance().Tool().DelayCall(
            [self, inst] {
                HorseEat* feedNow = self.Get();
                if (!feedNow) return;
                if (GameObject* horse = feedNow->m_Horse.Get()) horse->SetActive(true);
                feedNow->m_ScenePrince->ActionEnd();
                App::Instance().Prefab().DestroyLater(inst.Get(), 0);
                feedNow->m_ActionButton->Reset();
            },
            EatSeconds);
    });
}

}  // namespace pc
