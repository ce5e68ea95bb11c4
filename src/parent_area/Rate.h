#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace pc {

class GameObject;

/// The parent area's rating button: every tap sounds and bounces; the store's rating page of the
/// edition opens at most once per 0.5 s (behind the parental gate where the edition asks).
class Rate : public Component {
    PC_COMPONENT(Rate, Component)
public:
    void Start() override;
    void OnClick();

    Ref<GameObject> m_OK;  ///< "OK": the button
    Ref<GameObject> m_Chinese, m_English;
    bool m_Ready = true;
};

}  // namespace pc
