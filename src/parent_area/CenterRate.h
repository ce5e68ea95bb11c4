#pragma once
#include <vector>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace pc {

class GameObject;

/// The rating prompt in the middle of the screen. Every start counts in the stored setting
/// "CenterRateInterval"; the prompt shows once the count passes `_Num`, ignores taps for its
/// first second, and OK or "later" sets the count back to -7.
class CenterRate : public Component {
    PC_COMPONENT(CenterRate, Component)
public:
    /// The count both buttons set, so that the prompt rests for a while.
    static constexpr int RestartCount = -7;

    void Start() override;
    void OnOK();
    void OnLate();

    Ref<GameObject> m_All;  ///< "_All": the prompt
    Ref<GameObject> m_OK, m_Late;
    std::vector<Ref<GameObject>> m_Platforms;  ///< store badges: Google, Amazon, HuaWei
    std::vector<Ref<GameObject>> m_Chinese, m_ChineseTr, m_English;
    int m_Num = 2;  ///< "_Num": starts skipped
    bool m_First = false;
    bool m_Shown = false;
    bool m_Answering = false;  ///< the buttons listen (one second after showing)

private:
    void Finish();
};

}  // namespace pc
