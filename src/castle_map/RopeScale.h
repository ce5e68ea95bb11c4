#pragma once
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

/// Stretches the drawn rope of the castle map's basket. The rope is a child of the basket and
/// hangs from a fixed point above it: as the basket goes down by d pixels the rope grows by d
/// pixels, rounded to whole pixels (halves to even).
///
/// Pixels are picture pixels of the sprite renderer (SpriteRenderer::PixelsPerUnit to a unit of
/// the basket's parent). The picture's pivot is its centre, so the rope also moves by half of
/// what it grows to keep its top where it hangs from.
class RopeScale : public Component {
    PC_COMPONENT(RopeScale, Component)
public:
    Ref<GameObject> m_Transform;
    Ref<SpriteRenderer> m_Sprite;
    /// The rope's height in pixels at start.
    int m_StartHeight = 0;
    /// The basket's local y at start, in pixels.
    float m_StartParentY = 0;
    /// The rope's own local y at start.
    float m_StartLocalY = 0;

    /// The rope's drawn height in pixels now.
    float HeightPixels() const;
    /// Stretches the rope to `pixels` high, keeping its top in place.
    void SetHeightPixels(int pixels);

    void Start() override;
    void LateUpdate() override;

private:
    float ParentYPixels() const;
    float PicturePixels() const;
};

}  // namespace pc
