#pragma once
#include <string>

namespace pc {

/// Opens a promoted app's store page. Only http(s) addresses from a feed are opened (the feeds
/// come over plain HTTP, so a feed must not be able to start another scheme's handler); they go
/// through OutsideLink, so the Apple edition asks the parental gate first and opens the page once
/// it is passed.
struct PromoLink {
    /// False (with a warning naming the address, escaped) when the address is refused.
    static bool Open(const std::string& address);
    /// Why an address from a feed is refused; empty when it may be opened.
    static std::string Refusal(const std::string& address);
};

}  // namespace pc
