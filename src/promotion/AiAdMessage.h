#pragma once
#include <vector>

#include "promotion/AdColor.h"
#include "promotion/AdUnitMessage.h"

namespace pc {

/// The whole top-panel feed ("AdTopConfig.json"); the feed's keys are these field names.
struct AiAdMessage {
    /// Per-app mode: 0 takes the smart list (shuffled), any other value the fixed list.
    int Type = 0;
    AdColor BGColor;
    int MaxNum = 0;
    /// True: one list for every app; false: the lists of the running app's unit.
    bool _GeneralMode = false;
    /// General mode: 0 takes the smart list (shuffled), any other value the fixed list.
    int _GeneralAdType = 0;
    std::vector<int> _GeneralFixedAdList;
    std::vector<int> _GeneralSmartAdList;
    std::vector<AdUnitMessage> ADUnitMessages;
};

}  // namespace pc
