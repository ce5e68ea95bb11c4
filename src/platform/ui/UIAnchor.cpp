#include "platform/ui/UIAnchor.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UIRoot.h"

namespace pc {

PC_REGISTER(UIAnchor) { r.Field("side", &UIAnchor::m_Side).Field("offset", &UIAnchor::m_Offset); }

void UIAnchor::OnEnable() { Apply(); }

// Fields set after the component was added (and enabled) take effect here at the latest.
void UIAnchor::Start() { Apply(); }

void UIAnchor::LateUpdate() {
    // The engine has no notice of a new screen size for components: the renderer reads it from
    // the window's events and Screen reports it. A compare of one width a frame (the root is the
    // direct parent) costs less than a notice would, so the anchor keeps it.
    const UIRoot* root = UIRoot::Of(&Owner());
    if (root && root->ActiveWidth() != m_LastWidth) Apply();
}

void UIAnchor::Apply() {
    const UIRoot* root = UIRoot::Of(&Owner());
    if (!root) return;
    const float w = root->ActiveWidth() * 0.5f;
    const float h = root->ActiveHeight() * 0.5f;
    m_LastWidth = root->ActiveWidth();
    float x = 0;
    float y = 0;
    switch (m_Side) {
        case AnchorSide::TopLeft:
        case AnchorSide::Left:
        case AnchorSide::BottomLeft: x = -w + m_Offset.x; break;
        case AnchorSide::TopRight:
        case AnchorSide::Right:
        case AnchorSide::BottomRight: x = w - m_Offset.x; break;
        default: x = m_Offset.x; break;
    }
    switch (m_Side) {
        case AnchorSide::TopLeft:
        case AnchorSide::Top:
        case AnchorSide::TopRight: y = h - m_Offset.y; break;
        case AnchorSide::BottomLeft:
        case AnchorSide::Bottom:
        case AnchorSide::BottomRight: y = -h + m_Offset.y; break;
        default: y = m_Offset.y; break;
    }
    Owner().SetLocalPosition({x, y, Owner().LocalPosition().z});
}

}  // namespace pc
