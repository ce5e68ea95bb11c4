/*
 * Sizes the wall once, at start: the object is scaled and moved in the UI root's units, while the
 * scroll panel inside it is measured in the 1024-wide design units.
 */
#include "promotion/FixAdView.h"

#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollView.h"

namespace pc {

PC_REGISTER(FixAdView) { r.Field("m_TitleHeight", &FixAdView::m_TitleHeight); }

void FixAdView::Start() {
    // The screen's height in the wall's units, the wall being 1024 wide.
    const float h = float(Screen::Height()) * 1024.0f / float(Screen::Width());
    const float t = m_TitleHeight;
    if (const UIRoot* root = UIRoot::Of(&Owner())) {
        const float scale = root->ActiveWidth() / 1024.0f;
        Owner().SetLocalScale({scale, scale, 1});
        Owner().SetLocalPosition({0, root->ActiveHeight() / 2, 0});
    }
    // Centre and size of the area under the title. On a 2048 x 1536 screen h is 768; with t = 60
    // the centre is -414 and the height 708, so it spans -60 to -768.
    if (UIScrollView* scroll = Owner().GetComponentInChildren<UIScrollView>())
        if (UIPanel* panel = scroll->Panel()) panel->SetRect(0, -h / 2 - t / 2, 2000, h - t);
}

}  // namespace pc
