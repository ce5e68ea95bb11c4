#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class BED_Cloth;
class BED_Prince;

/// On the root of a dressing template (cloth2 to cloth4): its animation walks the hidden prince
/// out of the wardrobe to where he stands dressed, then gives him back.
class EndCloth : public Component {
    PC_COMPONENT(EndCloth, Component)
public:
    /// The dressed prince's walking speed out of the wardrobe (units a second).
    static constexpr float WalkSpeed = 4;
    /// From the end of the walk to the prince (and the hot-spot) being back.
    static constexpr float EndSeconds = 0.3f;

    void Start() override;
    /// Animation event: the prince faces left and moves to the wardrobe's m_OutPos.
    void PrinceMove();
    /// Animation event: the prince is back shortly, the door shows open, this instance goes.
    void PrinceActionEnd();

    // Filled at start.
    Ref<BED_Prince> m_ScenePrince;
    Ref<BED_Cloth> m_Wardrobe;

private:
    void FindCollaborators();
};

}  // namespace pc
