#pragma once
#include <functional>

#include "interaction/Prince.h"

namespace pc {

/// The prince of the stable. Turns to the dog and the washing place (left) and to the feed
/// (right) when their actions begin, brushes the horse and can knock the bucket over.
class STA_Prince : public Prince {
    PC_COMPONENT(STA_Prince, Prince)
public:
    /// The prince of the running stable (the STA_Prince of MS_STA's m_Prince), or null.
    static STA_Prince* OfScene();

    /// Walk distances of the brushing walk, measured from where he stands at each step.
    static constexpr float BrushStep1 = 3.42f;
    static constexpr float BrushStep2 = 2.57f;
    static constexpr float BrushFirstWalkDelay = 1.2f;
    static constexpr float BrushSecondWalkDelay = 1.6f;

    void ActionBegin(ActionType action, GameObject* target) override;
    void Forbid() override;
    /// The brushing walk of the wash: brushes, walks on twice, then runs `onDone` and carries
    /// the brush on.
    void BrushHorse(std::function<void()> onDone);
    /// He stumbles into something: Action, state "KickOver" (its clip gives control back).
    void PlayKickOver();
};

}  // namespace pc
