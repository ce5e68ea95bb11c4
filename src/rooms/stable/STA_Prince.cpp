/*
 * Adds the stable's own moves to the shared prince: facing for its actions, the brushing walk and
 * the stumble. The room's components find him through OfScene and drive him from their own
 * callbacks.
 */
#include "rooms/stable/STA_Prince.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrTool.h"
#include "platform/anim/Animator.h"
#include "rooms/stable/MS_STA.h"

namespace pc {

PC_REGISTER(STA_Prince) { r.Method("PlayKickOver", &STA_Prince::PlayKickOver); }

// Gives null at the first link that is absent: the app, a stable as the running scene, its prince,
// or this component on him. Callers keep the result, so they have to allow for null.
STA_Prince* STA_Prince::OfScene() {
    App* app = App::Current();
    if (!app) return nullptr;
    auto* scene = app->SceneAs<MS_STA>();
    if (!scene) return nullptr;
    GameObject* prince = scene->m_Prince.Get();
    return prince ? prince->GetComponent<STA_Prince>() : nullptr;
}

void STA_Prince::ActionBegin(ActionType action, GameObject* target) {
    // The base goes first, so that the facing chosen below is the one that stays. Other actions
    // keep whatever direction the base leaves.
    Prince::ActionBegin(action, target);
    switch (action) {
        case ActionType::Dog:
        case ActionType::HorseWash: SetDirection(Vector3::Left()); break;
        case ActionType::HorseEat: SetDirection(Vector3::Right()); break;
        default: break;
    }
}

void STA_Prince::Forbid() { Prince::Forbid(); }

// Starting from x = 0 he brushes for 1.2 s, walks to -3.42, plays BrushWater for 1.6 s and walks
// on to -5.99. The two steps add up to HorseWash::WalkBack, which brings him back to his starting
// place, so these distances must change together.
void STA_Prince::BrushHorse(std::function<void()> onDone) {
    if (Animator* animator = m_Animator.Get()) animator->Play(names::state::Brush);
    Ref<STA_Prince> self(this);
    MgrTool& tool = App::Instance().Tool();
    tool.DelayCall(
        [self, onDone] {
            STA_Prince* p = self.Get();
            if (!p) return;
            p->WalkToPoint({p->Owner().Position().x - BrushStep1, 0, 0}, [self, onDone] {
                STA_Prince* atBucket = self.Get();
                if (!atBucket) return;
                if (Animator* animator = atBucket->m_Animator.Get()) animator->Play(names::state::BrushWater);
                App::Instance().Tool().DelayCall(
                    [self, onDone] {
                        STA_Prince* washing = self.Get();
                        if (!washing) return;
                        washing->WalkToPoint({washing->Owner().Position().x - BrushStep2, 0, 0}, [self, onDone] {
                            // The continuation runs before BrushWalk is played, so BrushWalk
                            // replaces any state it sets. He is looked up again afterwards in case
                            // it removed him.
                            if (onDone) onDone();
                            if (STA_Prince* walking = self.Get())
                                if (Animator* animator = walking->m_Animator.Get())
                                    animator->Play(names::state::BrushWalk);
                        });
                    },
                    BrushSecondWalkDelay);
            });
        },
        BrushFirstWalkDelay);
}

void STA_Prince::PlayKickOver() {
    // Leaving Control keeps KickOver from starting another stumble and HorseReset from resetting
    // the horse meanwhile.
    m_State = PrinceState::Action;
    if (Animator* animator = m_Animator.Get()) animator->Play(names::state::KickOver);
}

}  // namespace pc
