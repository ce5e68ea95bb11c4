#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace pc {

class GameObject;

/// The parent area's privacy button: opens the privacy view in the system language (Chinese or
/// English), at most once per 0.2 s.
class PrivacyButton : public Component {
    PC_COMPONENT(PrivacyButton, Component)
public:
    void Start() override;
    void OnClick();

    Ref<GameObject> m_OK;      ///< "_OK": moved on wide screens
    Ref<GameObject> m_Center;  ///< "_Center": pops when pressed
    Ref<GameObject> m_Chinese, m_English;
    Ref<GameObject> m_ChineseTr, m_Korean, m_Japanese, m_French, m_Russian, m_Spanish, m_German;
    bool m_Ready = true;
};

}  // namespace pc
