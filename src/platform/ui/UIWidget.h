#pragma once
#include <cstdint>
#include <functional>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Rect.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

class Texture;
class UIPanel;
class UIRoot;

/// Where a widget lands on the screen.
struct UIScreenQuad {
    Rect rect;            ///< unrotated rectangle around the centre, pixels
    float clockwise = 0;  ///< degrees
    bool flipX = false;
    bool flipY = false;
    Vector2 pixelsPerUnit;  ///< screen pixels per UI unit of the widget's object on each axis
};

/// Base of everything drawn by the UI: a rectangle of width x height UI units centred on its
/// object, with a depth (higher draws on top within its panel) and a colour whose alpha is
/// multiplied by the alphas of the widgets and panels above it. A size of 0 follows the content
/// (the picture's or the text's own size).
class UIWidget : public Component {
    PC_COMPONENT(UIWidget, Component)
public:
    UIWidget();
    ~UIWidget() override;

    int Depth() const { return m_Depth; }
    void SetDepth(int d) { m_Depth = d; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color c) { m_Color = c; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float a) { m_Color.a = a; }
    int Width() const;
    int Height() const;
    void SetWidth(int w) { m_Width = w < 0 ? 0 : w; }
    void SetHeight(int h) { m_Height = h < 0 ? 0 : h; }
    void SetDimensions(int w, int h) {
        SetWidth(w);
        SetHeight(h);
    }
    /// The content's own size in UI units (0 x 0 for a plain widget).
    virtual Vector2 NaturalSize() const { return {}; }
    /// Sizes the widget to its content.
    virtual void MakePixelPerfect();

    /// Alpha after the widgets and panels above it.
    float FinalAlpha() const;
    /// Product of the alphas of widgets and panels on go and its parents.
    static float ChainAlpha(const GameObject* go);
    UIPanel* Panel() const;
    UIRoot* Root() const;
    /// Centred rectangle in the object's units.
    Rect LocalRect() const;
    /// Where the widget's rectangle lands on the screen; false when it is not under a UI root.
    bool ScreenPlacement(UIScreenQuad& out) const;
    /// Draws the widget (the UI pass calls this in order).
    virtual void Draw() {}

    std::uint64_t Sequence() const { return m_Sequence; }
    /// Every widget alive, in creation order.
    static void ForEach(const std::function<void(UIWidget&)>& fn);

protected:
    /// Draws a picture over the widget's rectangle, tinted by its colour and final alpha.
    void DrawPicture(Texture& texture) const;
    /// Draws a picture at its own size (UI units) centred on the widget.
    void DrawPictureSized(Texture& texture, Vector2 size) const;

private:
    int m_Depth = 0;
    Color m_Color;
    int m_Width = 0;
    int m_Height = 0;
    std::uint64_t m_Sequence = 0;
};

}  // namespace pc
