/*
 * Carries out the two animation events that finish a wardrobe change: PrinceMove walks the prince
 * out, then PrinceActionEnd gives him back and removes this instance. Both look up the prince and
 * the wardrobe again, so neither depends on Start having run.
 */
#include "rooms/bedroom/EndCloth.h"

#include "core/App.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
#include "platform/services/Log.h"
#include "platform/tween/Tween.h"
#include "rooms/bedroom/BED_Cloth.h"
#include "rooms/bedroom/BED_Prince.h"

namespace pc {

PC_REGISTER(EndCloth) {
    r.Field("m_ScenePrince", &EndCloth::m_ScenePrince)
        .Field("m_Wardrobe", &EndCloth::m_Wardrobe)
        .Method("PrinceMove", &EndCloth::PrinceMove)
        .Method("PrinceActionEnd", &EndCloth::PrinceActionEnd);
}

void EndCloth::Start() { FindCollaborators(); }

void EndCloth::FindCollaborators() {
    // The animation's first event may come before Start.
    if (!m_ScenePrince.Get()) m_ScenePrince = BED_Prince::OfScene();
    // The wardrobe is taken from the direct parent, so the template must be placed right under the
    // BED_Cloth object.
    if (!m_Wardrobe.Get())
        if (GameObject* parent = Owner().Parent()) m_Wardrobe = parent->GetComponent<BED_Cloth>();
}

void EndCloth::PrinceMove() {
    FindCollaborators();
    BED_Prince* prince = m_ScenePrince.Get();
    BED_Cloth* wardrobe = m_Wardrobe.Get();
    GameObject* out = wardrobe ? wardrobe->OutPosition() : nullptr;
    if (!prince || !out) {
        Log::Warning("EndCloth " + Owner().Path() + ": no prince or no wardrobe with m_OutPos");
        return;
    }
    prince->SetDirection(Vector3::Left());
    Tween::MoveTo(&prince->Owner(), {{"position", out->Position()}, {"speed", WalkSpeed}, {"easetype", "linear"}});
}

void EndCloth::PrinceActionEnd() {
    FindCollaborators();
    // Copied out so that the delayed call does not reach through this component, which is due to
    // be destroyed after the same 0.3 seconds. He is given back even when no wardrobe was found.
    Ref<BED_Prince> prince = m_ScenePrince;
    App::Instance().Tool().DelayCall(
        [prince] {
            if (BED_Prince* p = prince.Get()) p->ActionEnd();
        },
        EndSeconds);
    BED_Cloth* wardrobe = m_Wardrobe.Get();
    if (wardrobe) wardrobe->ShowOpen();
    App::Instance().Prefab().DestroyLater(GetGameObject(), EndSeconds);
    if (wardrobe)
        if (ActionButton* button = wardrobe->m_ActionButton.Get()) button->Reset();
}

}  // namespace pc
