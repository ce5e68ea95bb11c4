#pragma once
#include <string>
#include <vector>

namespace pc {

/// One app of the top-panel feed's catalogue; the feed's keys are these field names.
struct AdUnitMessage {
    int AppID = 0;
    int SortID = 0;
    std::string ChineseName;
    std::string EnglishName;
    std::string AppleAdd;
    std::string GoogleAdd;
    std::string AmazonAdd;
    std::string HuaWeiAdd;
    std::string iconName;
    // What the unit of the running app shows in per-app mode, per store.
    std::vector<int> AppleSmartAdList;
    std::vector<int> AppleFixedAdList;
    std::vector<int> GoogleSmartAdList;
    std::vector<int> GoogleFixedAdList;
    std::vector<int> AmazonSmartAdList;
    std::vector<int> AmazonFixedAdList;
    std::vector<int> HuaWeiSmartAdList;
    std::vector<int> HuaWeiFixedAdList;
};

}  // namespace pc
