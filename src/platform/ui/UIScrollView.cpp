/*
 * Slides content by moving the panel's object and its clip offset in opposite directions. Drag
 * turns pixels into parent units for Scroll, which drops the locked axis, calls Shift and, when
 * restricted, lets RestrictWithinBounds correct the result with a second Shift. Measured in panel
 * units the content stays where it is and the clip region moves over it.
 */
#include "platform/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"

namespace pc {

PC_REGISTER(UIScrollView) {
    r.Property("enabled", &UIScrollView::Enabled, &UIScrollView::SetEnabled)
        .Property("movement", &UIScrollView::Movement, &UIScrollView::SetMovement)
        .Property("restrictWithinPanel", &UIScrollView::RestrictWithinPanel, &UIScrollView::SetRestrictWithinPanel);
}

UIPanel* UIScrollView::Panel() const { return GetGameObject() ? GetGameObject()->GetComponent<UIPanel>() : nullptr; }

// Takes delta in the parent's units, but the clip offset is in the panel's own, so it is divided
// by the local scale. With scale 2, a delta of 10 moves the object by 10 and the offset by -5. An
// axis with zero scale leaves its offset alone.
void UIScrollView::Shift(Vector2 delta) {
    GameObject& go = Owner();
    Vector3 p = go.LocalPosition();
    go.SetLocalPosition({p.x + delta.x, p.y + delta.y, p.z});
    if (UIPanel* panel = Panel()) {
        Vector3 s = go.LocalScale();
        Vector2 o = panel->ClipOffset();
        panel->SetClipOffset({o.x - (s.x != 0 ? delta.x / s.x : 0), o.y - (s.y != 0 ? delta.y / s.y : 0)});
    }
}

void UIScrollView::Scroll(Vector2 delta) {
    if (!GetGameObject()) return;
    if (m_Movement == ScrollMovement::Horizontal) delta.y = 0;
    if (m_Movement == ScrollMovement::Vertical) delta.x = 0;
    if (delta.x == 0 && delta.y == 0) return;
    Shift(delta);
    if (m_Restrict) RestrictWithinBounds();
}

void UIScrollView::Drag(Vector2 screenDelta) {
    GameObject* go = GetGameObject();
    UIRoot* root = UIRoot::Of(go);
    if (!go || !root || !IsActiveAndEnabled()) return;
    float ppu = root->Projection().PixelsPerUnit();
    Vector3 ps = go->Parent() ? go->Parent()->LossyScale() : Vector3::One();
    // Pixels over pixels per world unit gives world units, and the parent's scale turns those into
    // parent units. At 384 pixels per unit and a parent scale of 2/768, 100 pixels become 100
    // units.
    float ux = ps.x != 0 ? screenDelta.x / (ppu * std::fabs(ps.x)) : 0;
    float uy = ps.y != 0 ? screenDelta.y / (ppu * std::fabs(ps.y)) : 0;
    Scroll({ux, uy});
}

Rect UIScrollView::ContentBounds() const {
    GameObject* go = GetGameObject();
    if (!go) return {};
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    bool any = false;
    for (UIWidget* w : go->GetComponentsInChildren<UIWidget>()) {
        // A widget on the panel's own object, such as a background, is not content.
        if (w->GetGameObject() == go) continue;
        Rect r = w->LocalRect();
        // Four corners are needed because a rotated widget's extremes may come from any of them.
        // Going through world space handles widgets nested at different depths.
        for (Vector2 c :
             {Vector2{r.x, r.y}, Vector2{r.XMax(), r.YMax()}, Vector2{r.x, r.YMax()}, Vector2{r.XMax(), r.y}}) {
            Vector3 p = go->InverseTransformPoint(w->Owner().TransformPoint(c));
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            any = true;
        }
    }
    return any ? Rect::FromMinMax(lo, hi) : Rect{};
}

void UIScrollView::RestrictWithinBounds() {
    UIPanel* panel = Panel();
    if (!panel) return;
    Rect content = ContentBounds();
    if (content.width <= 0 && content.height <= 0) return;
    Rect region = panel->FinalClipRegion();
    Vector2 move;
    // Horizontally, with a region from 0 to 100 and content 300 wide: content starting at 20 moves
    // by -20, and content ending at 50 moves by 50. Content that fits is aligned left.
    if (m_Movement != ScrollMovement::Vertical) {
        if (content.width <= region.width) move.x = region.x - content.x;
        else if (content.x > region.x) move.x = region.x - content.x;
        else if (content.XMax() < region.XMax()) move.x = region.XMax() - content.XMax();
    }
    // Y points up, so the top edge is YMax and is the one that fitting content sticks to.
    if (m_Movement != ScrollMovement::Horizontal) {
        if (content.height <= region.height) move.y = region.YMax() - content.YMax();
        else if (content.YMax() < region.YMax()) move.y = region.YMax() - content.YMax();
        else if (content.y > region.y) move.y = region.y - content.y;
    }
    if (move.x == 0 && move.y == 0) return;
    // The move was measured in panel units, while Shift expects parent units.
    Vector3 s = Owner().LocalScale();
    Shift({move.x * s.x, move.y * s.y});
}

void UIScrollView::ResetPosition() {
    UIPanel* panel = Panel();
    if (!panel) return;
    Rect content = ContentBounds();
    Rect region = panel->FinalClipRegion();
    Vector2 move;
    if (m_Movement != ScrollMovement::Vertical) move.x = region.x - content.x;
    if (m_Movement != ScrollMovement::Horizontal) move.y = region.YMax() - content.YMax();
    Vector3 s = Owner().LocalScale();
    Shift({move.x * s.x, move.y * s.y});
}

}  // namespace pc
