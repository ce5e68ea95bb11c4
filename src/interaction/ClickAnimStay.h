#pragma once
#include <string>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

/// Like ClickAnim, but the animation stays until the prop leaves the screen; then the still
/// picture comes back. Its object needs the renderer whose visibility counts.
class ClickAnimStay : public Component {
    PC_COMPONENT(ClickAnimStay, Component)
public:
    Ref<GameObject> m_Origin;
    std::string m_AnimName;
    Ref<GameObject> m_Instance;

    void OnClick();
    void OnBecameInvisible() override;
};

}  // namespace pc
