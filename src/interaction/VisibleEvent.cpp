#include "interaction/VisibleEvent.h"

#include "platform/scene/GameObject.h"

namespace pc {

PC_REGISTER(VisibleEvent) {}

VisibleEvent* VisibleEvent::GetOrAdd(GameObject* go) {
    if (!go) return nullptr;
    if (auto* relay = go->GetComponent<VisibleEvent>()) return relay;
    return go->AddComponent<VisibleEvent>();
}

// Each subscriber runs inside its own guard (CallbackList), so a failing one neither stops the
// others nor the engine's notice; later notices still arrive.
void VisibleEvent::OnBecameVisible() { BecameVisibleEvent.Invoke("VisibleEvent.BecameVisibleEvent"); }

void VisibleEvent::OnBecameInvisible() { BecameInvisibleEvent.Invoke("VisibleEvent.BecameInvisibleEvent"); }

}  // namespace pc
