#pragma once
#include <string>
#include <string_view>

#include "promotion/AdMessage.h"
#include "promotion/AiAdMessage.h"

namespace pc {

// Reads the two promotion feeds into their records, key by key with the field names. A key that
// is missing keeps the field's default and an unknown key is ignored (the feeds grow over time);
// a key of the wrong type, a number out of range or text that is not JSON refuses the whole feed
// with an error naming the key (for example "ADItemMessages[2].AppID: expected an integer"), and
// the output is left untouched so the caller keeps what it had.
struct AdFeedReader {
    static bool Read(std::string_view text, AdMessage& out, std::string& error);
    static bool Read(std::string_view text, AiAdMessage& out, std::string& error);
};

}  // namespace pc
