/*
 * Runs one sleep from a single random draw, which picks the visitor and also sets how long after
 * the visit the prince wakes. Everything is scheduled from ActionBegin through nested delays:
 * perhaps the window, then the visit, then WakeUp.
 */
#include "rooms/bedroom/Bed.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
#include "platform/anim/Animator.h"
#include "platform/services/Log.h"
#include "platform/time/Random.h"
#include "rooms/bedroom/BED_Prince.h"
#include "rooms/bedroom/Cat.h"
#include "rooms/bedroom/Window.h"

namespace pc {

PC_REGISTER(Bed) {
    r.Field("m_Bird", &Bed::m_Bird)
        .Field("m_Cat", &Bed::m_Cat)
        .Field("m_ActionButton", &Bed::m_ActionButton)
        .Field("m_Window", &Bed::m_Window)
        .Field("m_ScenePrince", &Bed::m_ScenePrince)
        .Field("m_SleepDraw", &Bed::m_SleepDraw)
        .Method("ActionBegin", &Bed::ActionBegin);
}

void Bed::Start() { m_ScenePrince = BED_Prince::Find(); }

void Bed::ActionBegin() {
    // Value() may give 1 itself, which only adds a moment to the sleep.
    const float v = Random::Value();
    m_SleepDraw = v;
    MgrTool& tool = App::Instance().Tool();
    Ref<Bed> self(this);
    // The same draw decides here and at the visit, so the window opens just for the cat. It opens
    // after 1 or 2 seconds and the visit comes after 5 to 9, so it is open before the cat appears.
    if (v >= CatChance)
        tool.DelayCall(
            [self] {
                if (Bed* bed = self.Get())
                    if (Window* window = bed->m_Window.Get()) window->SetState(WindowState::Open);
            },
            static_cast<float>(Random::Range(WindowMinSeconds, WindowMaxSeconds + 1)));
    tool.DelayCall(
        [self, v] {
            Bed* bed = self.Get();
            if (!bed) return;
            if (v < CatChance) {
                Log::Info("Bed: the bird sings");
                if (Animator* bird = bed->m_Bird.Get()) bird->Play(names::state::Bird, 0, 0);
            } else {
                Log::Info("Bed: the cat comes");
                if (Cat* cat = bed->m_Cat.Get()) cat->Appear();
            }
            // A draw of 0.3 brings the bird and wakes him 0.8 seconds later; 0.7 brings the cat
            // and wakes him after 1.2. The hot-spot is reset at the visit itself, ahead of WakeUp.
            Ref<BED_Prince> prince = bed->m_ScenePrince;
            App::Instance().Tool().DelayCall(
                [prince] {
                    if (BED_Prince* p = prince.Get()) p->WakeUp();
                },
                v + WakeExtraSeconds);
            if (ActionButton* button = bed->m_ActionButton.Get()) button->Reset();
        },
        static_cast<float>(Random::Range(VisitMinSeconds, VisitMaxSeconds + 1)));
}

}  // namespace pc
