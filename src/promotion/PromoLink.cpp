#include "promotion/PromoLink.h"

#include "parent_area/OutsideLink.h"
#include "platform/net/DownloadUrl.h"
#include "platform/services/Log.h"
#include "platform/services/LogText.h"
#include "platform/services/UrlOpener.h"

namespace pc {

std::string PromoLink::Refusal(const std::string& address) {
    UrlScheme s = DownloadUrl::SchemeOf(address);
    if (s != UrlScheme::Http && s != UrlScheme::Https) return "not an http or https address";
    // The opener's own rules (length, spaces, a host after "//") before any gate is shown.
    return UrlOpener::Refusal(address);
}

bool PromoLink::Open(const std::string& address) {
    if (std::string why = Refusal(address); !why.empty()) {
        Log::Warning("promotion store address " + PrintableForLog(address) + " refused: " + why);
        return false;
    }
    OutsideLink::Open(address);
    return true;
}

}  // namespace pc
