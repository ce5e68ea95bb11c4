#pragma once
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

class GameObject;

/// Values that outlive a scene change for one run (never stored), on the "MgrData" child of
/// App, and the one integer the game keeps between runs in the settings store.
class MgrData : public Component {
    PC_COMPONENT(MgrData, Component)
public:
    /// The rating prompt's start counter in the settings store; 0 when absent.
    static constexpr const char* CenterRateIntervalKey = "CenterRateInterval";
    static int CenterRateInterval();
    static void SetCenterRateInterval(int value);

    /// The castle map's bookkeeping when it starts: every fifth entry of a run asks for a review,
    /// the count goes up, and a prince is put back where he left the map (when that is known).
    void OnCastleMapEntered(GameObject* mapPrince);

    /// Castle-map entries in this run (document name "_InAppSelectLevelRateOpenNum").
    int m_InAppSelectLevelRateOpenNum = 0;
    /// Where the prince left the castle map for a room or field; zero: nowhere yet.
    Vector3 m_PrincePos;
};

}  // namespace pc
