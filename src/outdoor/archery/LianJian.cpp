/*
 * Plays one sword practice as a chain of template loads and timed calls: ActionBegin makes the
 * fetch animation, StartRoutine swaps it for a random routine, EndRoutine brings the prince and
 * the attendant back, and Reset returns the sword and arms the hot-spot. m_Variant carries the
 * routine's number along the chain, and m_CanIdle keeps the attendant's idle step quiet from the
 * action's start until the routine ends. If either load fails, GiveUp replaces the rest of the
 * chain.
 */
#include "outdoor/archery/LianJian.h"

#include <string>

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
#include "interaction/Prince.h"
#include "outdoor/FadeIn.h"
#include "outdoor/archery/ARC_Prince.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Log.h"
#include "platform/time/Random.h"
#include "platform/ui/TweenAlpha.h"
#include "rooms/RoomTemplate.h"

namespace pc {

PC_REGISTER(LianJian) {
    r.Field("m_Jian", &LianJian::m_Jian)
        .Field("m_Jian2", &LianJian::m_Jian2)
        .Field("m_SuiCong", &LianJian::m_SuiCong)
        .Field("m_WuQiJia", &LianJian::m_WuQiJia)
        .Field("m_ActionButton", &LianJian::m_ActionButton)
        .Field("m_SuiCongAnimator", &LianJian::m_SuiCongAnimator)
        .Field("m_ScenePrince", &LianJian::m_ScenePrince)
        .Field("m_CanIdle", &LianJian::m_CanIdle)
        .Field("m_Variant", &LianJian::m_Variant)
        .Method("ActionBegin", &LianJian::ActionBegin)
        .Method("Reset", &LianJian::Reset);
}

namespace {

void SetActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.Get()) g->SetActive(active);
}

}  // namespace

void LianJian::Start() {
    SetActive(m_Jian2, false);
    if (GameObject* attendant = m_SuiCong.Get()) m_SuiCongAnimator = attendant->GetComponent<Animator>();
    m_ScenePrince = ARC_Prince::OfScene();
    Ref<LianJian> self(this);
    // The timer is not stopped for a practice; IdleStep checks m_CanIdle instead.
    App::Instance().Tool().AddRandomRepeat(
        GetGameObject(),
        [self] {
            if (LianJian* post = self.Get()) post->IdleStep();
        },
        IdleMin, IdleMax);
}

void LianJian::IdleStep() {
    if (!m_CanIdle) return;
    if (GameObject* attendant = m_SuiCong.Get()) attendant->SetLocalScale({1, 1, 1});
    if (Animator* animator = m_SuiCongAnimator.Get()) animator->Play(names::state::Idle);
}

void LianJian::ActionBegin() {
    m_CanIdle = false;
    // Mirrored for the fetch; the next IdleStep that is allowed to run turns him back.
    if (GameObject* attendant = m_SuiCong.Get()) attendant->SetLocalScale({-1, 1, 1});
    Ref<LianJian> self(this);
    RoomTemplate::Load(
        &Owner(), names::templ::Qujian,
        [self](GameObject* instance) {
            LianJian* post = self.Get();
            if (!post) return;
            if (Prince* prince = post->m_ScenePrince.Get()) prince->Forbid();
            Ref<GameObject> fetch(instance);
            MgrTool& tool = App::Instance().Tool();
            // Both delays count from the moment the fetch object exists, not from the tap: the
            // rack sword goes at 0.8 s and the routine is asked for at 1.6 s.
            tool.DelayCall(
                [self] {
                    if (LianJian* p = self.Get()) SetActive(p->m_Jian, false);
                },
                TakeSwordDelay);
            tool.DelayCall(
                [self, fetch] {
                    if (LianJian* p = self.Get()) p->StartRoutine(fetch);
                },
                RoutineDelay);
        },
        [self] {
            if (LianJian* post = self.Get()) post->GiveUp({});
        });
}

void LianJian::StartRoutine(Ref<GameObject> fetch) {
    // Draws 1, 2 or 3, the upper bound being exclusive.
    m_Variant = Random::Range(1, Routines + 1);
    Log::Info("LianJian: routine " + std::to_string(m_Variant));
    Ref<LianJian> self(this);
    RoomTemplate::Load(
        &Owner(), std::string(names::templ::LianJianPrefix) + std::to_string(m_Variant),
        [self, fetch](GameObject* instance) {
            LianJian* post = self.Get();
            if (!post) return;
            // The attendant and the fetch object go only when the routine has arrived, so both
            // stay in place while it loads.
            SetActive(post->m_SuiCong, false);
            App::Instance().Prefab().DestroyLater(fetch.Get(), 0);
            Ref<GameObject> routine(instance);
            App::Instance().Tool().DelayCall(
                [self, routine] {
                    if (LianJian* p = self.Get()) p->EndRoutine(routine);
                },
                RoutineSeconds[post->m_Variant - 1]);
        },
        [self, fetch] {
            if (LianJian* post = self.Get()) post->GiveUp(fetch);
        });
}

void LianJian::EndRoutine(Ref<GameObject> routine) {
    SetActive(m_SuiCong, true);
    if (Prince* prince = m_ScenePrince.Get()) prince->ActionEnd();
    m_CanIdle = true;
    App::Instance().Prefab().DestroyLater(routine.Get(), 0);
    if (m_Variant == 1)
        if (GameObject* second = m_Jian2.Get()) {
            second->SetActive(true);
            // The fade in Reset left this sword transparent, so full alpha must be restored before
            // it can be seen again.
            if (auto* sprite = second->GetComponent<SpriteRenderer>()) sprite->SetColor({1, 1, 1, 1});
        }
    Ref<LianJian> self(this);
    App::Instance().Tool().DelayCall(
        [self] {
            if (LianJian* p = self.Get()) p->Reset();
        },
        ResetDelay);
}

void LianJian::Reset() {
    if (m_Variant == 1)
        if (GameObject* second = m_Jian2.Get()) {
            TweenAlpha::Begin(second, FadeSeconds, 0);
            Ref<GameObject> secondRef(second);
            App::Instance().Tool().DelayCall(
                [secondRef] {
                    GameObject* go = secondRef.Get();
                    if (!go) return;
                    // The tween is switched off along with the object, so that it is not still at
                    // work on the alpha when routine 1 next shows the sword.
                    if (auto* tween = go->GetComponent<TweenAlpha>()) tween->SetEnabled(false);
                    go->SetActive(false);
                },
                FadeSeconds);
        }
    if (GameObject* sword = m_Jian.Get()) {
        sword->SetActive(true);
        FadeIn::Run(sword, FadeSeconds);
    }
    if (ActionButton* button = m_ActionButton.Get()) button->Reset();
}

// Serves both failures: with an empty Ref when the fetch never came, with the fetch object when
// the routine did not. In the second case the rack sword was already hidden at 0.8 s, so it is
// shown at full alpha at once, without the fade or the 3 s wait before Reset.
void LianJian::GiveUp(Ref<GameObject> fetch) {
    App::Instance().Prefab().DestroyLater(fetch.Get(), 0);
    SetActive(m_SuiCong, true);
    if (GameObject* sword = m_Jian.Get()) {
        sword->SetActive(true);
        if (auto* sprite = sword->GetComponent<SpriteRenderer>()) sprite->SetAlpha(1);
    }
    if (Prince* prince = m_ScenePrince.Get()) prince->ActionEnd();
    m_CanIdle = true;
    if (ActionButton* button = m_ActionButton.Get()) button->Reset();
}

}  // namespace pc
