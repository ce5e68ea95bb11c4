/*
 * Starts a shot: ActionBegin loads the shooting template and passes the stand's pieces to its
 * SheJian, which from then on looks after the prince and the hot-spot itself. GiveUp does that
 * only when no shot could be started.
 */
#include "outdoor/archery/SheJianRoot.h"

#include <string>

#include "core/ContentNames.h"
#include "interaction/ActionButton.h"
#include "interaction/Prince.h"
#include "outdoor/archery/ARC_Prince.h"
#include "outdoor/archery/SheJian.h"
#include "platform/services/Log.h"
#include "rooms/RoomTemplate.h"

namespace pc {

PC_REGISTER(SheJianRoot) {
    r.Field("m_Jian", &SheJianRoot::m_Jian)
        .Field("m_Jian1", &SheJianRoot::m_Jian1)
        .Field("m_Jian2", &SheJianRoot::m_Jian2)
        .Field("m_Gong", &SheJianRoot::m_Gong)
        .Field("m_ActionButton", &SheJianRoot::m_ActionButton)
        .Field("m_SheJian", &SheJianRoot::m_SheJian)
        .Method("ActionBegin", &SheJianRoot::ActionBegin);
}

void SheJianRoot::ActionBegin() {
    Ref<SheJianRoot> self(this);
    RoomTemplate::Load(
        &Owner(), names::templ::Qugong,
        [self](GameObject* instance) {
            SheJianRoot* root = self.Get();
            if (!root) return;
            SheJian* shot = instance->GetComponent<SheJian>();
            if (!shot) {
                // A template without its shooter cannot give the prince back: treat it as missing.
                Log::Error(std::string("template \"") + names::templ::Qugong +
                           "\" has no SheJian; the shot is given up");
                // Without a SheJian nothing would run or end this instance, so it is removed
                // before the prince and the hot-spot are restored.
                GameObject::Destroy(instance);
                root->GiveUp();
                return;
            }
            root->m_SheJian = shot;
            shot->Init(root->m_Jian.Get(), root->m_Gong.Get(), root->m_Jian1.Get(), root->m_Jian2.Get(),
                       root->m_ActionButton.Get());
        },
        [self] {
            if (SheJianRoot* root = self.Get()) root->GiveUp();
        });
}

// The stand keeps no reference to the prince, so he is looked up here; Init, which otherwise finds
// and hides him, has not run on either path that leads here.
void SheJianRoot::GiveUp() {
    if (Prince* prince = ARC_Prince::OfScene()) prince->ActionEnd();
    if (ActionButton* button = m_ActionButton.Get()) button->Reset();
}

}  // namespace pc
