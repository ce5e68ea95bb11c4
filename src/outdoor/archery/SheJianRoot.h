#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class ActionButton;
class SheJian;

/// The archery stand, parent of its hot-spot: its action makes the shooting animation "qugong"
/// under the stand and hands it the stand's bow and arrows.
class SheJianRoot : public Component {
    PC_COMPONENT(SheJianRoot, Component)
public:
    /// The hot-spot's message once the prince has arrived.
    void ActionBegin();

    // Set on the scene object.
    Ref<GameObject> m_Jian;
    Ref<GameObject> m_Jian1;
    Ref<GameObject> m_Jian2;
    Ref<GameObject> m_Gong;
    Ref<ActionButton> m_ActionButton;
    /// The shot under way.
    Ref<SheJian> m_SheJian;

private:
    /// A shot that cannot be made: the prince and the hot-spot back as before the tap.
    void GiveUp();
};

}  // namespace pc
