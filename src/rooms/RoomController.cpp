/*
 * Keeps two background pages around a walking prince. Start stores the page width and looks up the
 * prince's component once; each Update then passes his x and facing to RecyclePages, which moves
 * one page or none.
 */
#include "rooms/RoomController.h"

#include "interaction/Prince.h"

namespace pc {

PC_REGISTER(RoomController) {
    r.Field("m_Prince", &RoomController::m_Prince)
        .Field("m_Page1", &RoomController::m_Page1)
        .Field("m_Page2", &RoomController::m_Page2)
        .Field("m_Width", &RoomController::m_Width)
        .Field("m_PrinceCtrl", &RoomController::m_PrinceCtrl)
        .Field("m_PrinceTransform", &RoomController::m_PrinceTransform);
}

GameObject* RoomController::RecyclePages(GameObject& page1, GameObject& page2, float princeX, bool facingRight,
                                         float width) {
    auto move = [](GameObject& page, float dx) {
        Vector3 p = page.Position();
        page.SetPosition({p.x + dx, p.y, 0});
        return &page;
    };
    if (facingRight) {
        // With width 59.6, pages at 0 and 59.6 and the prince at 60, page 1 is 60 behind him and
        // jumps to 119.2, right after page 2. A page exactly one width behind stays.
        if (page1.Position().x - princeX < -width) return move(page1, 2 * width);
        if (page2.Position().x - princeX < -width) return move(page2, 2 * width);
    } else {
        if (page1.Position().x - princeX > width) return move(page1, -2 * width);
        if (page2.Position().x - princeX > width) return move(page2, -2 * width);
    }
    return nullptr;
}

void RoomController::Start() {
    m_Width = PageWidth();
    // Without a prince both references stay unset and Update returns early.
    if (GameObject* prince = m_Prince.Get()) {
        m_PrinceCtrl = prince->GetComponent<Prince>();
        m_PrinceTransform = prince;
    }
}

void RoomController::Update() {
    GameObject* page1 = m_Page1.Get();
    GameObject* page2 = m_Page2.Get();
    GameObject* prince = m_PrinceTransform.Get();
    Prince* ctrl = m_PrinceCtrl.Get();
    if (!page1 || !page2 || !prince || !ctrl) return;
    // A direction that does not compare equal to (1, 0, 0) counts as facing left.
    const bool facingRight = ctrl->GetDirection() == Vector3{1, 0, 0};
    RecyclePages(*page1, *page2, prince->Position().x, facingRight, m_Width);
}

}  // namespace pc
