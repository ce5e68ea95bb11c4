#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace pc {

class GameObject;

/// The parent area's contact button: opens the contact view in the system language, at most
/// once per 0.5 s.
class ContactUs : public Component {
    PC_COMPONENT(ContactUs, Component)
public:
    void Start() override;
    void OnClick();

    Ref<GameObject> m_Chinese, m_English;
    Ref<GameObject> m_Button;  ///< "_Button": what the parent taps
    Ref<GameObject> m_OK;      ///< "_OK": moved on wide screens
    Ref<GameObject> m_Center;  ///< "_Center": pops when pressed
    bool m_Ready = true;
};

}  // namespace pc
