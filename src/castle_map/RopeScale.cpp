/*
 * Derives the rope's height from how far its parent has moved since Start, not from the last
 * frame, so rounding errors do not add up. Start records the baseline and LateUpdate applies the
 * stretch.
 */
#include "castle_map/RopeScale.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace pc {
namespace {

int RoundPixels(float value) { return static_cast<int>(Mathf::Round(value)); }

}  // namespace

PC_REGISTER(RopeScale) {
    r.Field("m_Transform", &RopeScale::m_Transform)
        .Field("m_Sprite", &RopeScale::m_Sprite)
        .Field("m_StartHeight", &RopeScale::m_StartHeight)
        .Field("m_StartParentY", &RopeScale::m_StartParentY)
        .Field("m_StartLocalY", &RopeScale::m_StartLocalY);
}

float RopeScale::PicturePixels() const {
    const SpriteRenderer* s = m_Sprite.Get();
    return s ? s->LocalSize().y * SpriteRenderer::PixelsPerUnit : 0;
}

float RopeScale::HeightPixels() const {
    const GameObject* t = m_Transform.Get();
    return t ? std::fabs(t->LocalScale().y) * PicturePixels() : 0;
}

float RopeScale::ParentYPixels() const {
    const GameObject* t = m_Transform.Get();
    const GameObject* parent = t ? t->Parent() : nullptr;
    return parent ? parent->LocalPosition().y * SpriteRenderer::PixelsPerUnit : 0;
}

// Negative heights become 0, and a picture without height is refused because it is the divisor.
// copysign keeps a flipped rope flipped.
void RopeScale::SetHeightPixels(int pixels) {
    GameObject* t = m_Transform.Get();
    float picture = PicturePixels();
    if (!t || picture <= 0) return;
    if (pixels < 0) pixels = 0;
    Vector3 scale = t->LocalScale();
    scale.y = std::copysign(static_cast<float>(pixels) / picture, scale.y == 0 ? 1.0f : scale.y);
    t->SetLocalScale(scale);
    Vector3 p = t->LocalPosition();
    p.y = m_StartLocalY + static_cast<float>(pixels - m_StartHeight) / (2 * SpriteRenderer::PixelsPerUnit);
    t->SetLocalPosition(p);
}

void RopeScale::Start() {
    // Both references must be filled before the baseline is measured, since HeightPixels reads
    // them.
    if (!m_Transform) m_Transform = GetGameObject();
    if (!m_Sprite) m_Sprite = GetComponent<SpriteRenderer>();
    m_StartHeight = RoundPixels(HeightPixels());
    m_StartParentY = ParentYPixels();
    if (GameObject* t = m_Transform.Get()) m_StartLocalY = t->LocalPosition().y;
}

void RopeScale::LateUpdate() {
    if (!m_Transform || PicturePixels() <= 0) return;
    // With a start height of 200 and a parent y going from 50 to 20, the rope becomes 200 + 50 -
    // 20 = 230 high, and its centre rises by 15 pixels.
    SetHeightPixels(RoundPixels(static_cast<float>(m_StartHeight) + m_StartParentY - ParentYPixels()));
}

}  // namespace pc
