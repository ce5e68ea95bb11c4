#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

/// Draws one picture of the cooked art at its object's position: 50 picture pixels per world
/// unit, pivot at the centre, rotated and scaled by the transform (a negative scale mirrors),
/// tinted by color. Drawn in order of sorting layer, then sortingOrder, then farther z first,
/// then creation.
class SpriteRenderer : public Component {
    PC_COMPONENT(SpriteRenderer, Component)
public:
    static constexpr float PixelsPerUnit = 50;

    SpriteRenderer();
    ~SpriteRenderer() override;

    /// Art name ("stable/dog_idle"); empty for none or for a picture set with SetTexture.
    const std::string& Sprite() const { return m_Sprite; }
    /// Shows the art picture of that name; an unknown name is logged and shows nothing.
    void SetSprite(const std::string& name);
    /// Shows a picture made at run time.
    void SetTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }

    Color GetColor() const { return m_Color; }
    void SetColor(Color c) { m_Color = c; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float a) { m_Color.a = a; }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    const std::string& SortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(const std::string& name) { m_SortingLayerName = name; }
    bool FlipX() const { return m_FlipX; }
    void SetFlipX(bool f) { m_FlipX = f; }
    bool FlipY() const { return m_FlipY; }
    void SetFlipY(bool f) { m_FlipY = f; }

    /// Seen by at least one camera at the last visibility pass.
    bool IsVisible() const { return m_Visible; }
    /// Picture size in world units before the transform's scale.
    Vector2 LocalSize() const;
    /// World rectangle around the drawn picture (empty without a picture).
    Rect Bounds() const;
    /// Whether it draws at all: enabled, active, with a picture.
    bool IsDrawable() const { return m_Texture && IsActiveAndEnabled(); }
    /// Creation order, the last tie-break of drawing order.
    std::uint64_t Sequence() const { return m_Sequence; }

    /// Calls fn for every renderer alive (drawable or not), in creation order.
    static void ForEach(const std::function<void(SpriteRenderer&)>& fn);

private:
    friend class VisibilityNotices;
    std::string m_Sprite;
    std::shared_ptr<Texture> m_Texture;
    Color m_Color;
    int m_SortingOrder = 0;
    std::string m_SortingLayerName = "Default";
    bool m_FlipX = false;
    bool m_FlipY = false;
    bool m_Visible = false;
    std::uint64_t m_Sequence = 0;
};

}  // namespace pc
