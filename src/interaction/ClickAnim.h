#pragma once
#include <string>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

/// A prop that, when clicked, plays a one-off animation (a template) in place of its still
/// picture and puts the picture back after m_AnimTime seconds. Clicks while it plays, or while
/// another script has hidden the picture, are ignored.
class ClickAnim : public Component {
    PC_COMPONENT(ClickAnim, Component)
public:
    Ref<GameObject> m_Origin;
    /// Template name; loaded in lower case.
    std::string m_AnimName;
    float m_AnimTime = 0;
    bool m_Ready = true;

    void OnClick();
    /// The one-shot a click plays, chosen by the prop's name ("" for none).
    static const char* SoundFor(const std::string& propName);
};

}  // namespace pc
