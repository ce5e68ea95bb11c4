/*
 * Sorts the system's language tag into the groups the game tells apart, reading it afresh on each
 * call.
 */
#include "core/Language.h"

#include <string>

#include "platform/services/AppFacts.h"

namespace pc {

bool Language::IsChinese() {
    const std::string tag = AppFacts::SystemLanguage();
    // The closing hyphen keeps the prefix to whole subtags: zh-Hans-CN passes, zh-Hant-TW does
    // not.
    return tag == "zh" || tag == "zh-Hans" || tag.rfind("zh-Hans-", 0) == 0;
}

bool Language::IsTraditionalChinese() {
    const std::string tag = AppFacts::SystemLanguage();
    return tag == "zh-Hant" || tag.rfind("zh-Hant-", 0) == 0;
}

bool Language::HasOwnTexts() {
    const std::string tag = AppFacts::SystemLanguage();
    return IsChinese() || tag == "en" || tag.rfind("en-", 0) == 0;
}

}  // namespace pc
