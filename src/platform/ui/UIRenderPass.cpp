/*
 * Takes a fresh snapshot of the live widgets on each call, sorts it and paints it back to front.
 * The sort fixes what covers what, since later draws land on top.
 */
#include "platform/ui/UIRenderPass.h"

#include <algorithm>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"

namespace pc {

void UIRenderPass::Draw() {
    struct Item {
        UIWidget* w;
        int panelDepth;
        bool clipped;
        Rect clip;
    };
    std::vector<Item> items;
    UIWidget::ForEach([&](UIWidget& w) {
        if (!w.IsActiveAndEnabled() || !w.Root()) return;
        UIPanel* p = w.Panel();
        if (p && !p->Enabled()) return;
        Item it{&w, p ? p->Depth() : 0, false, {}};
        it.clipped = UIPanel::ScreenClip(w.GetGameObject(), it.clip);
        items.push_back(it);
    });
    // Panel depth outranks widget depth: depth 99 in panel 0 is painted before depth 1 in panel 1.
    // Widgets without a panel count as panel depth 0.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        if (a.w->Depth() != b.w->Depth()) return a.w->Depth() < b.w->Depth();
        return a.w->Sequence() < b.w->Sequence();
    });
    Renderer& r = Renderer::Get();
    for (const Item& it : items) {
        if (it.w->FinalAlpha() <= 0) continue;
        r.SetClip(it.clipped ? &it.clip : nullptr);
        it.w->Draw();
    }
    // Without this, the last widget's clip would stay set for later drawing.
    r.SetClip(nullptr);
}

}  // namespace pc
