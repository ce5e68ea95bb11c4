#pragma once
#include "core/MgrScene.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace pc {

class Prince;

/// The scene controller every castle room shares (MS_STA, MS_KIT, MS_ARM, MS_BED). The room's
/// background is two pages of the same width side by side; as the prince walks, the page he has
/// left behind is moved ahead of him, so a room never ends. Each room names its page width.
class RoomController : public MgrScene {
    PC_COMPONENT(RoomController, MgrScene)
public:
    /// One recycling step: with the prince facing right, a page more than one width behind him
    /// jumps two widths ahead (and the mirror of that facing left). Page 1 is tested first and at
    /// most one page moves; the moved page keeps its y and gets z 0. Returns the page moved.
    static GameObject* RecyclePages(GameObject& page1, GameObject& page2, float princeX, bool facingRight, float width);

    /// The room's page width in world units.
    virtual float PageWidth() const = 0;

    void Start() override;
    void Update() override;

    // Set on the scene object.
    Ref<GameObject> m_Prince;
    Ref<GameObject> m_Page1;
    Ref<GameObject> m_Page2;
    // Filled at start.
    float m_Width = 0;
    Ref<Prince> m_PrinceCtrl;
    Ref<GameObject> m_PrinceTransform;
};

}  // namespace pc
