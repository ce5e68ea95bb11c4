#pragma once
#include "interaction/Prince.h"

namespace pc {

/// The prince of the archery meadow: he turns to the right for the sword post, the archery stand
/// and the horse, where all three actions are laid out.
class ARC_Prince : public Prince {
    PC_COMPONENT(ARC_Prince, Prince)
public:
    /// The Prince of the running archery scene (MS_ARC's m_Prince), or null.
    static Prince* OfScene();

    void ActionBegin(ActionType action, GameObject* target) override;
};

}  // namespace pc
