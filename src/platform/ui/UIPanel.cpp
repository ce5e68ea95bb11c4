/*
 * Holds a panel's depth, alpha and clip region, and works out which part of the screen an object
 * may show in. The region is kept as centre and size in panel units; FinalClipRegion adds the
 * offset and turns it into a corner rectangle, which ScreenClip projects to the screen for each
 * clipping panel above the object.
 */
#include "platform/ui/UIPanel.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/UIRoot.h"

namespace pc {

// Reads and writes the region as one array of four numbers in the same order both ways. The offset
// is left out, as it is a property of its own.
struct UIPanelFields {
    static void ReadRegion(UIPanel& p, const nlohmann::json& j, ReadContext&) {
        detail::ExpectArray(j, 4, "a clip region [centre x, centre y, width, height]");
        p.SetRect(detail::ReadFloat(j[0]), detail::ReadFloat(j[1]), detail::ReadFloat(j[2]), detail::ReadFloat(j[3]));
    }
    static nlohmann::json WriteRegion(const UIPanel& p) {
        return {p.m_ClipCentre.x, p.m_ClipCentre.y, p.m_ClipSize.x, p.m_ClipSize.y};
    }
};

PC_REGISTER(UIPanel) {
    r.Property("alpha", &UIPanel::Alpha, &UIPanel::SetAlpha)
        .Property("depth", &UIPanel::Depth, &UIPanel::SetDepth)
        .Property("clipping", &UIPanel::Clipping, &UIPanel::SetClipping)
        .Custom("baseClipRegion", &UIPanelFields::ReadRegion, &UIPanelFields::WriteRegion)
        .Property("clipOffset", &UIPanel::ClipOffset, &UIPanel::SetClipOffset)
        .Property("enabled", &UIPanel::Enabled, &UIPanel::SetEnabled);
}

void UIPanel::SetRect(float x, float y, float width, float height) {
    m_ClipCentre = {x, y};
    // A negative size becomes 0, which leaves an empty region rather than an inverted one.
    m_ClipSize = {std::max(0.0f, width), std::max(0.0f, height)};
}

Vector2 UIPanel::ViewSize() const {
    if (m_Clipping != UIClipping::None) return m_ClipSize;
    if (UIRoot* root = UIRoot::Of(GetGameObject())) return {root->ActiveWidth(), root->ActiveHeight()};
    // Outside a UI root the view is taken as 1024 x 768.
    return {768.0f * 4 / 3, 768.0f};
}

Rect UIPanel::FinalClipRegion() const {
    Vector2 c = m_ClipCentre + m_ClipOffset;
    // With centre 0, offset 100 and width 300 the left edge is 100 - 150 = -50.
    return {c.x - m_ClipSize.x / 2, c.y - m_ClipSize.y / 2, m_ClipSize.x, m_ClipSize.y};
}

UIPanel* UIPanel::Of(const GameObject* go) { return go ? go->GetComponentInParent<UIPanel>() : nullptr; }

bool UIPanel::ScreenClip(const GameObject* go, Rect& out) {
    UIRoot* root = UIRoot::Of(go);
    if (!root) return false;
    UIProjection proj = root->Projection();
    bool any = false;
    for (const GameObject* g = go; g; g = g->Parent()) {
        auto* p = g->GetComponent<UIPanel>();
        // A disabled or non-clipping panel is passed over, but the walk goes on, so panels further
        // up still clip.
        if (!p || !p->Enabled() || p->m_Clipping == UIClipping::None) continue;
        Rect local = p->FinalClipRegion();
        // Starts inverted, so the first corner replaces both limits.
        Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        // All four corners are projected, since under rotation any of them can be the outermost.
        // The result is their upright bounding box, which is larger than a rotated region.
        for (Vector2 c : {Vector2{local.x, local.y}, Vector2{local.XMax(), local.y},
                          Vector2{local.XMax(), local.YMax()}, Vector2{local.x, local.YMax()}}) {
            Vector3 s = proj.WorldToScreen(g->TransformPoint(c));
            lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
            hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
        }
        Rect screen = Rect::FromMinMax(lo, hi);
        // Nested panels narrow each other: only the area common to them all remains.
        out = any ? out.Intersect(screen) : screen;
        any = true;
    }
    return any;
}

}  // namespace pc
