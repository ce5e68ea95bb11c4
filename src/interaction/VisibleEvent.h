#pragma once
#include "platform/input/CallbackList.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

class GameObject;

/// Republishes the became-visible and became-invisible notices of its object (which must carry
/// the sprite renderer whose visibility counts). Obtain it with GetOrAdd.
class VisibleEvent : public Component {
    PC_COMPONENT(VisibleEvent, Component)
public:
    /// The object's relay, added when it has none; null for a null object.
    static VisibleEvent* GetOrAdd(GameObject* go);

    CallbackList<> BecameVisibleEvent;
    CallbackList<> BecameInvisibleEvent;

    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

}  // namespace pc
