#pragma once
#include <string>

namespace pc {

/// One promotable app of the wall feed's catalogue; the feed's keys are these field names.
struct AdItemMessage {
    int AppID = 0;
    int SortID = 0;
    bool RandomAd = false;
    bool RandomAdPoster = false;
    std::string IconChineseName;
    std::string IconEnglishName;
    std::string AppleAdd;
    std::string GoogleAdd;
    std::string AmazonAdd;
    std::string HuaWeiAdd;
    std::string OthersAdd;
    std::string TitleButtonTexNameEn;
    std::string TitleButtonTexNameCn;
    std::string BigAdTexName;
    std::string IconAdTexName;
    int BigAdTexHeightEn = 0;
    int BigAdTexHeightCn = 0;
    int IconAdTexHeightEn = 0;
    int IconAdTexHeightCn = 0;
};

}  // namespace pc
