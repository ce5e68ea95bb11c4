/*
 * Blends an object's local scale between two stored vectors, with Begin taking the start from the
 * object's present scale.
 */
#include "platform/ui/TweenScale.h"

namespace pc {

PC_REGISTER(TweenScale) {
    r.Property("from", &TweenScale::From, &TweenScale::SetFrom).Property("to", &TweenScale::To, &TweenScale::SetTo);
}

Vector3 TweenScale::Value() const { return GetGameObject() ? GetGameObject()->LocalScale() : Vector3::One(); }

void TweenScale::SetValue(Vector3 scale) {
    if (GetGameObject()) GetGameObject()->SetLocalScale(scale);
}

// The factor is not clamped here: from 1 to 3, a shaped value of 0.5 gives 2 and 1.1 gives 3.2.
void TweenScale::OnUpdate(float shaped, bool) { SetValue(m_From + (m_To - m_From) * shaped); }

TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 scale, float delay) {
    TweenScale* t = BeginTween<TweenScale>(go, duration, delay);
    if (!t) return nullptr;
    t->m_From = t->Value();
    t->m_To = scale;
    t->FinishIfInstant();
    return t;
}

}  // namespace pc
