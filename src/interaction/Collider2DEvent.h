#pragma once
#include "platform/input/CallbackList.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

class Collider2D;
class GameObject;
struct Collision2D;

/// Republishes the collision and trigger notices of the object it sits on, so that another
/// object can react to them without a class of its own here. The source argument is always the
/// relay's own object. Obtain it with GetOrAdd; there is at most one per object.
class Collider2DEvent : public Component {
    PC_COMPONENT(Collider2DEvent, Component)
public:
    /// The object's relay, added when it has none; null for a null object.
    static Collider2DEvent* GetOrAdd(GameObject* go);

    CallbackList<GameObject*, const Collision2D&> ColliderEnter2DEvent;
    CallbackList<GameObject*, const Collision2D&> ColliderStay2DEvent;
    CallbackList<GameObject*, const Collision2D&> ColliderExit2DEvent;
    CallbackList<GameObject*, Collider2D&> TriggerEnter2DEvent;
    CallbackList<GameObject*, Collider2D&> TriggerStay2DEvent;
    CallbackList<GameObject*, Collider2D&> TriggerExit2DEvent;

    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionStay2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace pc
