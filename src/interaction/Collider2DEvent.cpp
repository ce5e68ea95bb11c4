/*
 * Passes each physics notice of its object on to the matching callback list, with the object
 * itself as the first argument. Subscribers obtain the relay through GetOrAdd and add themselves
 * to the list they need.
 */
#include "interaction/Collider2DEvent.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/scene/GameObject.h"

namespace pc {

// Nothing is registered for the document, so the callback lists are filled from code alone.
PC_REGISTER(Collider2DEvent) {}

// Looks for an existing relay first, so repeated calls for one object return the same component
// and its subscribers share it.
Collider2DEvent* Collider2DEvent::GetOrAdd(GameObject* go) {
    if (!go) return nullptr;
    if (auto* relay = go->GetComponent<Collider2DEvent>()) return relay;
    return go->AddComponent<Collider2DEvent>();
}

void Collider2DEvent::OnCollisionEnter2D(const Collision2D& collision) {
    ColliderEnter2DEvent.Invoke("Collider2DEvent.ColliderEnter2DEvent", GetGameObject(), collision);
}

void Collider2DEvent::OnCollisionStay2D(const Collision2D& collision) {
    ColliderStay2DEvent.Invoke("Collider2DEvent.ColliderStay2DEvent", GetGameObject(), collision);
}

void Collider2DEvent::OnCollisionExit2D(const Collision2D& collision) {
    ColliderExit2DEvent.Invoke("Collider2DEvent.ColliderExit2DEvent", GetGameObject(), collision);
}

// The collider goes on by reference and not const, so subscribers can act on it directly.
void Collider2DEvent::OnTriggerEnter2D(Collider2D& other) {
    TriggerEnter2DEvent.Invoke("Collider2DEvent.TriggerEnter2DEvent", GetGameObject(), other);
}

void Collider2DEvent::OnTriggerStay2D(Collider2D& other) {
    TriggerStay2DEvent.Invoke("Collider2DEvent.TriggerStay2DEvent", GetGameObject(), other);
}

void Collider2DEvent::OnTriggerExit2D(Collider2D& other) {
    TriggerExit2DEvent.Invoke("Collider2DEvent.TriggerExit2DEvent", GetGameObject(), other);
}

}  // namespace pc
