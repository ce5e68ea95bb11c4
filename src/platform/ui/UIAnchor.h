#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"

namespace pc {

enum class AnchorSide { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

template <>
struct EnumNames<AnchorSide> {
    static constexpr std::pair<AnchorSide, const char*> items[] = {
        {AnchorSide::TopLeft, "TopLeft"},        {AnchorSide::Top, "Top"},
        {AnchorSide::TopRight, "TopRight"},      {AnchorSide::Left, "Left"},
        {AnchorSide::Center, "Center"},          {AnchorSide::Right, "Right"},
        {AnchorSide::BottomLeft, "BottomLeft"},  {AnchorSide::Bottom, "Bottom"},
        {AnchorSide::BottomRight, "BottomRight"}};
};

/// Keeps its object at a side or corner of the screen, so that corner buttons stay in the corner
/// on every screen shape. The object must be a direct child of the UI root: the root is 768 units
/// high and as wide as the screen's shape makes it, and the anchor follows when that changes
/// (it compares the root's width with the last one once a frame). It places the object as soon as
/// it is enabled, so the object is never drawn anywhere else first.
class UIAnchor : public Component {
    PC_COMPONENT(UIAnchor, Component)
public:
    AnchorSide m_Side = AnchorSide::Center;  ///< "side"
    Vector2 m_Offset;                        ///< "offset": UI units from the side, inwards positive

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    /// Places the object now.
    void Apply();

private:
    float m_LastWidth = -1;
};

}  // namespace pc
