/*
 * Moves an object in a straight line between two stored points, as far along as the shaped factor
 * passed to OnUpdate says. Begin takes the start point from the object itself, and both Value and
 * SetValue use world or local coordinates according to m_WorldSpace.
 */
#include "platform/ui/TweenPosition.h"

namespace pc {

PC_REGISTER(TweenPosition) {
    r.Property("from", &TweenPosition::From, &TweenPosition::SetFrom)
        .Property("to", &TweenPosition::To, &TweenPosition::SetTo)
        .Property("worldSpace", &TweenPosition::WorldSpace, &TweenPosition::SetWorldSpace);
}

Vector3 TweenPosition::Value() const {
    GameObject* go = GetGameObject();
    if (!go) return {};
    return m_WorldSpace ? go->Position() : go->LocalPosition();
}

void TweenPosition::SetValue(Vector3 p) {
    GameObject* go = GetGameObject();
    if (!go) return;
    if (m_WorldSpace) go->SetPosition(p);
    else go->SetLocalPosition(p);
}

void TweenPosition::OnUpdate(float shaped, bool) { SetValue(m_From + (m_To - m_From) * shaped); }

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 position, bool worldSpace, float delay) {
    TweenPosition* t = BeginTween<TweenPosition>(go, duration, delay);
    if (!t) return nullptr;
    t->m_WorldSpace = worldSpace;
    // Value() reads in the space m_WorldSpace selects, so the flag must be set before this line.
    t->m_From = t->Value();
    t->m_To = position;
    t->FinishIfInstant();
    return t;
}

}  // namespace pc
