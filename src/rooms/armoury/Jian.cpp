/*
 * Swaps the sword in the rack, m_Jian1, for the one left elsewhere, m_Jian2, and back. Either the
 * left sword or the rack may be the last to leave the view, so both are watched and each one's
 * event checks the other's renderer.
 */
#include "rooms/armoury/Jian.h"

#include "platform/render/SpriteRenderer.h"

namespace pc {

PC_REGISTER(Jian) {
    r.Field("m_WuQiJia", &Jian::m_WuQiJia)
        .Field("m_Jian1", &Jian::m_Jian1)
        .Field("m_Jian2", &Jian::m_Jian2)
        .Field("m_WuQiJiaRenderer", &Jian::m_WuQiJiaRenderer)
        .Field("m_Jian2Renderer", &Jian::m_Jian2Renderer);
}

namespace {

SpriteRenderer* RendererOf(const Ref<GameObject>& go) {
    GameObject* g = go.Get();
    return g ? g->GetComponent<SpriteRenderer>() : nullptr;
}

// A missing renderer counts as not seen, so it cannot hold up the re-arming.
bool Seen(const Ref<SpriteRenderer>& renderer) {
    const SpriteRenderer* r = renderer.Get();
    return r && r->IsVisible();
}

}  // namespace

void Jian::Start() {
    ARM_TryOn::Start();
    m_WuQiJiaRenderer = RendererOf(m_WuQiJia);
    m_Jian2Renderer = RendererOf(m_Jian2);
    SetActive(m_Jian1, true);
    SetActive(m_Jian2, false);
    WatchVisibility(m_Jian2);
    WatchVisibility(m_WuQiJia);
}

void Jian::HideItem() {
    SetActive(m_Jian1, false);
    SetActive(m_WuQiJia, false);
}

void Jian::LeaveItem() {
    SetActive(m_Jian2, true);
    SetActive(m_WuQiJia, true);
}

void Jian::LeftItemInvisible(GameObject& watched) {
    GameObject* sword = m_Jian2.Get();
    if (!sword || !sword->ActiveSelf()) return;  // no sword lying elsewhere
    if (&watched == sword) {
        // If the sword leaves first while the rack is still seen, nothing happens yet; the rack's
        // own event later finds the sword unseen and re-arms.
        if (!Seen(m_WuQiJiaRenderer)) Rearm();
    } else if (&watched == m_WuQiJia.Get()) {
        if (!Seen(m_Jian2Renderer)) Rearm();
    }
}

void Jian::PutBack() {
    FadeIn(m_Jian1);
    SetActive(m_Jian2, false);
}

}  // namespace pc
