/*
 * Shows and hides the pot's bowls and spoon at the prince's bidding. ActionBegin registers this
 * pot with him, and his clip events then reach SetSoup and SetSpoon through that link.
 */
#include "rooms/kitchen/Soup.h"

#include "core/App.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
#include "rooms/kitchen/KIT_Prince.h"

namespace pc {

PC_REGISTER(Soup) {
    r.Field("m_Soup1", &Soup::m_Soup1)
        .Field("m_Soup2", &Soup::m_Soup2)
        .Field("m_Soup3", &Soup::m_Soup3)
        .Field("m_Spoon", &Soup::m_Spoon)
        .Field("m_ActionButton", &Soup::m_ActionButton)
        .Field("m_ScenePrince", &Soup::m_ScenePrince)
        .Method("ActionBegin", &Soup::ActionBegin)
        .Method("SetSoup", &Soup::SetSoup)
        .Method("SetSpoon", &Soup::SetSpoon);
}

namespace {
// Flips whatever state it finds, so taking and putting back are the same call and must come in
// pairs.
void Toggle(const Ref<GameObject>& go) {
    if (GameObject* g = go.Get()) g->SetActive(!g->ActiveSelf());
}
}  // namespace

void Soup::Start() { m_ScenePrince = GameObject::FindObjectOfType<KIT_Prince>(); }

void Soup::ActionBegin() {
    if (KIT_Prince* prince = m_ScenePrince.Get()) prince->m_Soup = this;
    Ref<Soup> self(this);
    App::Instance().Tool().DelayCall(
        [self] {
            if (Soup* soup = self.Get())
                if (ActionButton* button = soup->m_ActionButton.Get()) button->Reset();
        },
        RearmSeconds);
}

// The bowl follows the prince's m_SoupType, which must not change between the two calls, or a
// different bowl would be flipped back.
void Soup::SetSoup() {
    KIT_Prince* prince = m_ScenePrince.Get();
    if (!prince) return;
    switch (prince->m_SoupType) {
        case SoupKind::Soup1: Toggle(m_Soup1); break;
        case SoupKind::Soup2: Toggle(m_Soup2); break;
        case SoupKind::Soup3: Toggle(m_Soup3); break;
    }
}

void Soup::SetSpoon() { Toggle(m_Spoon); }

}  // namespace pc
