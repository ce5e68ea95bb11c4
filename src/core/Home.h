#pragma once
#include <string>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace pc {

class GameObject;

/// The on-screen button that takes the child to another scene. It ignores input for its first
/// second; the first accepted click switches it to its second face and loads `_NextLevel`, so it
/// works once per scene.
class Home : public Component {
    PC_COMPONENT(Home, Component)
public:
    static constexpr float PressedScale = 1.2f;

    void Start() override;
    /// The touch dispatcher's press notice (1 pressed, 0 released).
    void OnPress(int pressed);
    void OnClick();

    Ref<GameObject> m_LockSprite;    ///< "_LockSprite": the first face
    Ref<GameObject> m_UnlockSprite;  ///< "_UnlockSprite": the face after the click
    std::string m_NextLevel;         ///< "_NextLevel"
    bool m_Locked = true;
    bool m_Busy = true;
};

}  // namespace pc
