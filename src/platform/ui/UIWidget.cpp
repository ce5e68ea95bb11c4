/*
 * Gives widgets their size, inherited alpha and screen placement, and draws pictures for the
 * subclasses. Construction and destruction keep a registry up to date, which ForEach walks for the
 * render pass. The draw helpers get their quad from ScreenPlacement, which relies on the root's
 * projection, and so draw nothing outside a UI root.
 */
#include "platform/ui/UIWidget.h"

#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Registry.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"

namespace pc {

PC_REGISTER(UIWidget) {
    r.Property("enabled", &UIWidget::Enabled, &UIWidget::SetEnabled)
        .Property("depth", &UIWidget::Depth, &UIWidget::SetDepth)
        .Property("color", &UIWidget::GetColor, &UIWidget::SetColor)
        .Property("alpha", &UIWidget::Alpha, &UIWidget::SetAlpha)
        .Property("width", &UIWidget::Width, &UIWidget::SetWidth)
        .Property("height", &UIWidget::Height, &UIWidget::SetHeight);
}

// The registry's number becomes the sequence that breaks ties between widgets of equal depth when
// they are drawn.
UIWidget::UIWidget() : m_Sequence(Registry<UIWidget>::Add(Id())) {}

UIWidget::~UIWidget() { Registry<UIWidget>::Remove(Id()); }

void UIWidget::ForEach(const std::function<void(UIWidget&)>& fn) { Registry<UIWidget>::ForEach(fn); }

int UIWidget::Width() const { return m_Width > 0 ? m_Width : int(std::lround(NaturalSize().x)); }
int UIWidget::Height() const { return m_Height > 0 ? m_Height : int(std::lround(NaturalSize().y)); }

// Stores the present size as fixed numbers, so a sized widget stops following later changes of its
// content. A natural size that rounds to 0 keeps following.
void UIWidget::MakePixelPerfect() {
    Vector2 n = NaturalSize();
    SetDimensions(int(std::lround(n.x)), int(std::lround(n.y)));
}

// An alpha of 0.5 under a panel at 0.8 gives 0.4. Several widgets on one object multiply together,
// and whether a component is enabled is not checked here.
float UIWidget::ChainAlpha(const GameObject* go) {
    float a = 1;
    for (const GameObject* g = go; g; g = g->Parent()) {
        for (const UIWidget* w : g->GetComponents<UIWidget>()) a *= w->Alpha();
        if (const auto* p = g->GetComponent<UIPanel>()) a *= p->Alpha();
    }
    return a;
}

float UIWidget::FinalAlpha() const {
    // The widget's own alpha is in the chain of its object, once.
    return ChainAlpha(GetGameObject());
}

UIPanel* UIWidget::Panel() const { return UIPanel::Of(GetGameObject()); }
UIRoot* UIWidget::Root() const { return UIRoot::Of(GetGameObject()); }

Rect UIWidget::LocalRect() const {
    float w = float(Width()), h = float(Height());
    return {-w / 2, -h / 2, w, h};
}

bool UIWidget::ScreenPlacement(UIScreenQuad& out) const {
    UIRoot* root = Root();
    GameObject* go = GetGameObject();
    if (!root || !go) return false;
    UIProjection proj = root->Projection();
    Vector3 centre = proj.WorldToScreen(go->Position());
    Vector3 scale = go->LossyScale();
    float ppu = proj.PixelsPerUnit();
    // The absolute value keeps sizes positive; mirroring is carried by the flip flags below. With
    // a root scale of 2/768 and 768 pixels per world unit, a widget unit is 2 pixels, so a width
    // of 100 covers 200.
    out.pixelsPerUnit = {std::fabs(scale.x) * ppu, std::fabs(scale.y) * ppu};
    float w = Width() * out.pixelsPerUnit.x;
    float h = Height() * out.pixelsPerUnit.y;
    out.rect = {centre.x - w / 2, centre.y - h / 2, w, h};
    // The object's rotation has the opposite sense to the clockwise angle stored here.
    out.clockwise = -go->Rotation();
    out.flipX = scale.x < 0;
    out.flipY = scale.y < 0;
    return true;
}

void UIWidget::DrawPicture(Texture& texture) const {
    UIScreenQuad q;
    if (!ScreenPlacement(q)) return;
    Color c = m_Color;
    // Replaces the alpha instead of multiplying it, since the chain already contains the widget's
    // own.
    c.a = FinalAlpha();
    Renderer::Get().DrawTexture(texture, q.rect, q.clockwise, q.flipX, q.flipY, c);
}

void UIWidget::DrawPictureSized(Texture& texture, Vector2 size) const {
    UIScreenQuad q;
    if (!ScreenPlacement(q)) return;
    Vector2 centre = q.rect.Center();
    // The given size replaces the widget's, but the scale, centre, rotation and flips still apply.
    float w = size.x * q.pixelsPerUnit.x, h = size.y * q.pixelsPerUnit.y;
    Color c = m_Color;
    c.a = FinalAlpha();
    Renderer::Get().DrawTexture(texture, {centre.x - w / 2, centre.y - h / 2, w, h}, q.clockwise, q.flipX, q.flipY, c);
}

}  // namespace pc
