#pragma once
#include <vector>

#include "promotion/AdColor.h"
#include "promotion/AdItemMessage.h"

namespace pc {

/// The whole wall feed ("AdConfig.json"); the feed's keys are these field names.
struct AdMessage {
    /// 0: the fixed lists; any other value: random selection.
    int Type = 0;
    AdColor BGColor;
    int PosterNum = 0;
    int AppMaxNum = 0;
    int GoogleMaxNum = 0;
    int AmazonMaxNum = 0;
    int HuaWeiMaxNum = 0;
    int OthersMaxNum = 0;
    std::vector<int> PosterList;
    std::vector<int> GoogleList;
    std::vector<int> AppleList;
    std::vector<int> AmazonList;
    std::vector<int> HuaWeiList;
    std::vector<int> OthersList;
    std::vector<AdItemMessage> ADItemMessages;
};

}  // namespace pc
