/*
 * Asks an addition and runs one of two stored actions, depending on whether the right answer is
 * released or the close button pressed. MakeChallenge fills the labels and fixes the right slot,
 * Start attaches the listeners, and the press handlers compare slots, not numbers. m_Passed and
 * m_Closed lock the view once it is decided, so at most one of the two actions runs. The owner is
 * destroyed after either.
 */
#include "parent_area/NumLockView.h"

#include <string>

#include "core/ContentNames.h"
#include "core/Language.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Guard.h"
#include "platform/time/Random.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UILabel.h"

namespace pc {

PC_REGISTER(NumLockView) {
    r.Field("_Close", &NumLockView::m_Close)
        .Field("_AddNum1", &NumLockView::m_AddNum1)
        .Field("_AddNum2", &NumLockView::m_AddNum2)
        .Field("_QuePos", &NumLockView::m_QuePos)
        .Field("_HiEn", &NumLockView::m_HiEn)
        .Field("_HiCn", &NumLockView::m_HiCn)
        .Field("_HiCnTr", &NumLockView::m_HiCnTr)
        .Field("_HiKo", &NumLockView::m_HiKo)
        .Field("_HiJa", &NumLockView::m_HiJa)
        .Field("_HiRussian", &NumLockView::m_HiRussian)
        .Field("_HiSpanish", &NumLockView::m_HiSpanish)
        .Field("_HiFrench", &NumLockView::m_HiFrench)
        .Field("_HiGerman", &NumLockView::m_HiGerman)
        .Field("_Hidanish", &NumLockView::m_Hidanish)
        .Field("_Anses", &NumLockView::m_Anses)
        .Field("_AnsNums", &NumLockView::m_AnsNums)
        .Field("m_AnswerIndex", &NumLockView::m_AnswerIndex)
        .Field("m_ButtonScale", &NumLockView::m_ButtonScale)
        .Field("m_Sum", &NumLockView::m_Sum)
        .Field("m_Passed", &NumLockView::m_Passed)
        .Field("m_Closed", &NumLockView::m_Closed);
}

// Either action may be empty; it is then skipped and the view still goes away.
void NumLockView::SetActions(std::function<void()> onPass, std::function<void()> onClose) {
    m_OnPass = std::move(onPass);
    m_OnClose = std::move(onClose);
}

void NumLockView::MakeChallenge() {
    // The upper bound of the integer Range is exclusive, so the sum lies between 2 and 9 and is
    // itself one of the values the wrong answers are drawn from.
    const int a = Random::Range(1, 6);
    const int b = Random::Range(1, 5);
    m_Sum = a + b;
    // Redrawn until it differs; with nine possible values and at most two taken, a free one is
    // always left.
    int c = Random::Range(1, 10);
    while (c == m_Sum) c = Random::Range(1, 10);
    int d = Random::Range(1, 10);
    while (d == m_Sum || d == c) d = Random::Range(1, 10);
    m_AnswerIndex = Random::Range(0, 3);
    int f = Random::Range(0, 3);
    while (f == m_AnswerIndex) f = Random::Range(0, 3);
    // The slots 0, 1 and 2 add up to 3, so subtracting the two taken ones leaves the last: answer
    // in 2, f in 0, third is 1.
    const int third = 3 - m_AnswerIndex - f;
    auto label = [](const Ref<UILabel>& l, int n) {
        if (UILabel* p = l.Get()) p->SetText(std::to_string(n));
    };
    label(m_AddNum1, a);
    label(m_AddNum2, b);
    auto answer = [&](int slot, int n) {
        if (slot < int(m_AnsNums.size())) label(m_AnsNums[std::size_t(slot)], n);
    };
    answer(m_AnswerIndex, m_Sum);
    answer(f, c);
    answer(third, d);
    m_Challenged = true;
}

void NumLockView::Start() {
    // A challenge made before Start is kept, so the question does not change under whoever asked
    // for it.
    if (!m_Challenged) MakeChallenge();
    GameObject* hi = Language::IsChinese() ? m_HiCn.Get() : m_HiEn.Get();
    if (hi) hi->SetActive(true);
    m_Animator = Owner().GetComponentInChildren<Animator>(true);
    Ref<NumLockView> self(this);
    for (const Ref<GameObject>& button : m_Anses)
        if (auto* l = UIEventListener::Get(button.Get()))
            l->onPress.Add([self](GameObject* go, bool pressed) { self->OnAnswerPress(go, pressed); }, this);
    if (auto* l = UIEventListener::Get(m_Close.Get()))
        l->onPress.Add([self](GameObject* go, bool pressed) { self->OnClosePress(go, pressed); }, this);
}

// Returns the index in m_Anses, which is also the index of the label in m_AnsNums, or -1 for null
// or a foreign object.
int NumLockView::SlotOf(const GameObject* button) const {
    for (std::size_t i = 0; i < m_Anses.size(); ++i)
        if (button && m_Anses[i].Get() == button) return int(i);
    return -1;
}

void NumLockView::PressEffect(GameObject* button) {
    // Zero means not captured yet. Reading the scale at every press would pick up a button still
    // enlarged by the last press, and it would grow each time. All buttons share this one scale.
    if (m_ButtonScale == Vector3::Zero()) m_ButtonScale = button->LocalScale();
    if (TweenScale* t = TweenScale::Begin(button, 0.2f, m_ButtonScale * 1.2f)) t->SetIgnoreTimeScale(true);
    StartRoutine(ShrinkBack(button));
}

Routine NumLockView::ShrinkBack(Ref<GameObject> button) {
    // Shorter than the 0.2 s growth, so the shrink begins while the button is still growing.
    co_await WaitForSecondsRealtime(0.1);
    if (TweenScale* t = TweenScale::Begin(button.Get(), 0.2f, m_ButtonScale)) t->SetIgnoreTimeScale(true);
}

// A press gives the feedback, with a shake for a wrong answer; the release decides. Releasing a
// wrong answer does nothing, so the child can try again.
void NumLockView::OnAnswerPress(GameObject* button, bool pressed) {
    const int slot = SlotOf(button);
    if (slot < 0 || m_Passed || m_Closed) return;
    if (pressed) {
        PressEffect(button);
        if (slot != m_AnswerIndex) {
            if (Animator* a = m_Animator.Get()) {
                a->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
                a->Play(names::state::Shake, -1, 0);
            }
        }
        return;
    }
    if (slot != m_AnswerIndex) return;
    // A second release of the right answer must not run the pass action twice.
    m_Passed = true;
    if (GameObject* target = m_QuePos.Get())
        if (TweenPosition* t = TweenPosition::Begin(button, 0.3f, target->LocalPosition())) t->SetIgnoreTimeScale(true);
    StartRoutine(Pass());
}

// The first wait outlasts the 0.3 s flight to m_QuePos, so the answer has landed before the action
// runs. The view goes 0.1 s after that.
Routine NumLockView::Pass() {
    co_await WaitForSecondsRealtime(0.5);
    if (m_OnPass) Guarded("NumLockView.pass", [&] { m_OnPass(); });
    co_await WaitForSecondsRealtime(0.1);
    GameObject::Destroy(&Owner());
}

// Acts on the press, not the release. m_Passed blocks it during the waits in Pass, so closing
// cannot cut in after a right answer.
void NumLockView::OnClosePress(GameObject*, bool pressed) {
    if (!pressed || m_Passed || m_Closed) return;
    m_Closed = true;
    if (m_OnClose) Guarded("NumLockView.close", [&] { m_OnClose(); });
    GameObject::Destroy(&Owner());
}

}  // namespace pc
