#include "rooms/armoury/Head.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrTool.h"
#include "interaction/Prince.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace pc {

PC_REGISTER(Head) {
    r.Field("m_Head", &Head::m_Head).Field("m_Delay1", &Head::m_Delay1).Field("m_Animator", &Head::m_Animator);
}

void Head::Start() {
    ARM_TryOn::Start();
    // His own Start may come after ours, so not his cached animator.
    if (Prince* prince = m_ScenePrince.Get()) m_Animator = prince->GetComponent<Animator>();
}

void Head::SetDown(bool down) {
    if (Animator* animator = m_Animator.Get()) animator->SetBool(names::param::Down, down);
}

void Head::ActionBegin() {
    SetDown(false);
    Ref<Head> self(this);
    App::Instance().Tool().DelayCall(
        [self] {
            if (Head* head = self.Get()) head->TryOn();
        },
        m_Delay1);
}

void Head::EndPrince() {
    // He stays in Action: his "Down" clip puts the helmet back and ends with ActionEnd.
    if (Prince* prince = m_ScenePrince.Get())
        if (SpriteRenderer* sprite = prince->m_Renderer.Get()) sprite->SetEnabled(true);
    SetDown(true);
}

}  // namespace pc
