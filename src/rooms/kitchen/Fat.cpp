/*
 * Drives the cat and its bowl from the prince's distance. ActionBegin only schedules the pouring:
 * the jug is hidden and shown again, and the bowl is switched on. Update then reads the bowl's
 * active flag and the animator's AnimState, which together are the whole state of the scene. The
 * hot-spot is re-armed in Update, not by a timer.
 */
#include "rooms/kitchen/Fat.h"

#include <cmath>

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
#include "platform/anim/Animator.h"
#include "rooms/kitchen/MS_KIT.h"

namespace pc {

PC_REGISTER(Fat) {
    r.Field("m_Cat", &Fat::m_Cat)
        .Field("m_Wine", &Fat::m_Wine)
        .Field("m_Button", &Fat::m_Button)
        .Field("m_ActionButton", &Fat::m_ActionButton)
        .Field("m_CatAnimator", &Fat::m_CatAnimator)
        .Field("m_PrinceTransform", &Fat::m_PrinceTransform)
        .Field("m_Transform", &Fat::m_Transform)
        .Method("ActionBegin", &Fat::ActionBegin);
}

namespace {
void SetActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.Get()) g->SetActive(active);
}
}  // namespace

void Fat::Start() {
    m_Transform = GetGameObject();
    if (GameObject* cat = m_Cat.Get()) m_CatAnimator = cat->GetComponent<Animator>();
    if (App* app = App::Current())
        if (auto* scene = app->SceneAs<MS_KIT>()) m_PrinceTransform = scene->m_Prince;
    Ref<Fat> self(this);
    App::Instance().Tool().AddRandomRepeat(
        GetGameObject(),
        [self] {
            if (Fat* fat = self.Get()) fat->CheckIdle();
        },
        IdleMinSeconds, IdleMaxSeconds);
}

// A cat at its bowl is left alone, as Idle would break off the clip while AnimState still said 2.
void Fat::CheckIdle() {
    Animator* cat = m_CatAnimator.Get();
    if (cat && cat->GetInteger(names::param::AnimState) != CatAtBowl) cat->Play(names::state::Idle);
}

// Counted from the call, the jug goes at 0.3 s, the bowl appears at 0.5 s and the jug returns at
// 1.3 s (0.3 + 1.0).
void Fat::ActionBegin() {
    Ref<Fat> self(this);
    MgrTool& tool = App::Instance().Tool();
    tool.DelayCall(
        [self] {
            Fat* fat = self.Get();
            if (!fat) return;
            SetActive(fat->m_Button, false);
            App::Instance().Tool().DelayCall(
                [self] {
                    if (Fat* f = self.Get()) SetActive(f->m_Button, true);
                },
                ButtonHiddenSeconds);
        },
        ButtonHideDelay);
    tool.DelayCall(
        [self] {
            if (Fat* fat = self.Get()) SetActive(fat->m_Wine, true);
        },
        WineDelay);
}

void Fat::Update() {
    GameObject* prince = m_PrinceTransform.Get();
    GameObject* wine = m_Wine.Get();
    Animator* cat = m_CatAnimator.Get();
    if (!prince || !wine || !cat) return;
    // Only the horizontal distance counts. With the prince 5 away and the bowl out, 5 > 2 sends
    // the cat to it; at 21 away, 21 > 20 clears the corner.
    const float d = std::fabs(Owner().Position().x - prince->Position().x);
    const int state = cat->GetInteger(names::param::AnimState);
    if (d > CatComesDistance && wine->ActiveSelf() && state != CatAtBowl) {
        cat->SetInteger(names::param::AnimState, CatAtBowl);
        // Leaving here puts off the clearing to a later frame, even if the prince is already
        // beyond ClearDistance.
        return;
    }
    if (d > ClearDistance && state == CatAtBowl) {
        wine->SetActive(false);
        cat->SetInteger(names::param::AnimState, CatSitting);
        if (ActionButton* button = m_ActionButton.Get()) button->Reset();
    }
}

}  // namespace pc
