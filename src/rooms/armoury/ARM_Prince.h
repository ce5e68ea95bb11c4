#pragma once
#include "interaction/Prince.h"

namespace pc {

/// The prince of the armoury. Turns to the item he tries on (left for two pairs of shoes, right
/// for everything else) and reaches up for the first two helmets.
class ARM_Prince : public Prince {
    PC_COMPONENT(ARM_Prince, Prince)
public:
    /// The prince of the running armoury (the Prince of MS_ARM's m_Prince), or null.
    static Prince* OfScene();

    void ActionBegin(ActionType action, GameObject* target) override;
    /// End of his "Down" clip after a helmet: clears "Down" (else the state machine would take
    /// him back into "Down" from "Idle") and gives him control back.
    void Anim_HeadDown();
};

}  // namespace pc
