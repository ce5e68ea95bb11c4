#pragma once
#include "platform/input/CallbackList.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

class GameObject;

/// Per-object handlers of the touch dispatcher's notices, for code that listens to an object it
/// does not own: UIEventListener::Get(button)->onClick.Add(...). It receives the by-name messages
/// "OnPress" (int 1 pressed, 0 released), "OnClick" and "OnDrag" (delta) like any component.
class UIEventListener : public Component {
    PC_COMPONENT(UIEventListener, Component)
public:
    /// The listener of go, added when it has none; null for a null object.
    static UIEventListener* Get(GameObject* go);

    CallbackList<GameObject*> onClick;
    CallbackList<GameObject*, bool> onPress;
    /// Delta in screen pixels, x right and y up.
    CallbackList<GameObject*, Vector2> onDrag;

    void OnPress(int pressed);
    void OnClick();
    void OnDrag(Vector3 delta);
};

}  // namespace pc
