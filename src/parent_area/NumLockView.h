#pragma once
#include <functional>
#include <vector>

#include "core/ParentGate.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace pc {

class Animator;
class GameObject;
class UILabel;

/// The parental gate ("Lock/NumLockView"): an addition of two small numbers and three answer
/// buttons with three different sums; only releasing the right one passes. It waits in real time
/// and its tweens ignore the time scale, so it works while the game stands still.
class NumLockView : public Component, public ParentGate {
    PC_COMPONENT(NumLockView, Component)
public:
    void SetActions(std::function<void()> onPass, std::function<void()> onClose) override;
    void Start() override;

    /// The question: a in [1, 5], b in [1, 4], two different wrong sums in [1, 9] and the slots.
    void MakeChallenge();
    void OnAnswerPress(GameObject* button, bool pressed);
    void OnClosePress(GameObject* button, bool pressed);

    Ref<GameObject> m_Close;            ///< "_Close"
    Ref<UILabel> m_AddNum1, m_AddNum2;  ///< "_AddNum1", "_AddNum2"
    Ref<GameObject> m_QuePos;           ///< "_QuePos": where the right answer flies to
    Ref<GameObject> m_HiEn, m_HiCn, m_HiCnTr, m_HiKo, m_HiJa, m_HiRussian, m_HiSpanish, m_HiFrench, m_HiGerman,
        m_Hidanish;                        ///< greetings; only Chinese and English are used
    std::vector<Ref<GameObject>> m_Anses;  ///< "_Anses": the three answer buttons
    std::vector<Ref<UILabel>> m_AnsNums;   ///< "_AnsNums": their labels, same order
    int m_AnswerIndex = 0;
    Vector3 m_ButtonScale;  ///< captured at the first press
    int m_Sum = 0;          ///< what the right button says
    bool m_Passed = false;  ///< the right answer was released
    bool m_Closed = false;

private:
    int SlotOf(const GameObject* button) const;
    void PressEffect(GameObject* button);
    Routine ShrinkBack(Ref<GameObject> button);
    Routine Pass();

    std::function<void()> m_OnPass;
    std::function<void()> m_OnClose;
    Ref<Animator> m_Animator;
    bool m_Challenged = false;
};

}  // namespace pc
