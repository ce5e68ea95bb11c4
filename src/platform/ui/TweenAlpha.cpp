/*
 * Moves the alpha of an object's first matching component between two stored ends. Begin takes the
 * start from what the object shows now, and OnUpdate then writes the blend for each shaped
 * progress value.
 */
#include "platform/ui/TweenAlpha.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIWidget.h"

namespace pc {

PC_REGISTER(TweenAlpha) {
    r.Property("from", &TweenAlpha::From, &TweenAlpha::SetFrom).Property("to", &TweenAlpha::To, &TweenAlpha::SetTo);
}

// The lookup order must stay the same as in SetValue, or Begin would read its start from one
// component and fade another.
float TweenAlpha::Value() const {
    GameObject* go = GetGameObject();
    if (!go) return 1;
    if (auto* w = go->GetComponent<UIWidget>()) return w->Alpha();
    if (auto* p = go->GetComponent<UIPanel>()) return p->Alpha();
    if (auto* s = go->GetComponent<SpriteRenderer>()) return s->Alpha();
    return 1;
}

void TweenAlpha::SetValue(float alpha) {
    GameObject* go = GetGameObject();
    if (!go) return;
    if (auto* w = go->GetComponent<UIWidget>()) return w->SetAlpha(alpha);
    if (auto* p = go->GetComponent<UIPanel>()) return p->SetAlpha(alpha);
    if (auto* s = go->GetComponent<SpriteRenderer>()) s->SetAlpha(alpha);
}

// From 1 to 0.2, a shaped value of 0.25 gives 0.8; nothing is clamped here.
void TweenAlpha::OnUpdate(float shaped, bool) { SetValue(m_From + (m_To - m_From) * shaped); }

TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha, float delay) {
    TweenAlpha* t = BeginTween<TweenAlpha>(go, duration, delay);
    if (!t) return nullptr;
    t->m_From = t->Value();
    t->m_To = alpha;
    // Comes after both ends are set, so that an instant tween does not finish with old ones.
    t->FinishIfInstant();
    return t;
}

}  // namespace pc
