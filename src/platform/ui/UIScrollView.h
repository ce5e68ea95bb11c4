#pragma once
#include "platform/math/Vector2.h"
#include "platform/render/Rect.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"

namespace pc {

class UIPanel;

enum class ScrollMovement { Horizontal, Vertical, Unrestricted };
template <>
struct EnumNames<ScrollMovement> {
    static constexpr std::pair<ScrollMovement, const char*> items[] = {{ScrollMovement::Horizontal, "Horizontal"},
                                                                       {ScrollMovement::Vertical, "Vertical"},
                                                                       {ScrollMovement::Unrestricted, "Unrestricted"}};
};

/// Scrolls the content of a clipping panel on the same object: dragging anything below it
/// moves the panel object and shifts the panel's clip offset back, so the visible region stays
/// put while the content slides. The content is kept inside the region (a shorter content sticks
/// to the top or left edge). No momentum.
class UIScrollView : public Component {
    PC_COMPONENT(UIScrollView, Component)
public:
    ScrollMovement Movement() const { return m_Movement; }
    void SetMovement(ScrollMovement m) { m_Movement = m; }
    bool RestrictWithinPanel() const { return m_Restrict; }
    void SetRestrictWithinPanel(bool r) { m_Restrict = r; }

    /// Moves the content by delta in the panel's parent units (along the allowed axes).
    void Scroll(Vector2 delta);
    /// A drag notice from the dispatcher: screen pixels, x right, y up.
    void Drag(Vector2 screenDelta);
    /// Bounds of the widgets below, in the panel's units; empty when there are none.
    Rect ContentBounds() const;
    void RestrictWithinBounds();
    /// Content back to its start: top-left edge on the region's.
    void ResetPosition();
    UIPanel* Panel() const;

private:
    void Shift(Vector2 delta);
    ScrollMovement m_Movement = ScrollMovement::Horizontal;
    bool m_Restrict = true;
};

}  // namespace pc
